package com.vum.yolv.zup2.data;

import standin.Row;

public class ObjectJanInfo extends Row {
    public String getJanCode() { return get(0); }
    public void setJanCode(String value) { set(0, value); }
    public String getMaker_kanji() { return get(1); }
    public void setMaker_kanji(String value) { set(1, value); }
    public String getMaker_kana() { return get(2); }
    public void setMaker_kana(String value) { set(2, value); }
    public String getName_kanji() { return get(3); }
    public void setName_kanji(String value) { set(3, value); }
    public String getName_kana() { return get(4); }
    public void setName_kana(String value) { set(4, value); }
    public String getType_kanji() { return get(5); }
    public void setType_kanji(String value) { set(5, value); }
    public String getType_kana() { return get(6); }
    public void setType_kana(String value) { set(6, value); }
    public String getComment() { return get(7); }
    public void setComment(String value) { set(7, value); }
    public Double getPrice() { return get(8); }
    public void setPrice(Double value) { set(8, value); }
    public Double getWeight() { return get(9); }
    public void setWeight(Double value) { set(9, value); }
    public Integer getClassification() { return get(10); }
    public void setClassification(Integer value) { set(10, value); }
    public Integer getEx_im() { return get(11); }
    public void setEx_im(Integer value) { set(11, value); }
    public String getSale_start_dateByString() { return get(12); }
    public void setSale_start_dateByString(String value) { set(12, value); }
    public Double getWidth() { return get(13); }
    public void setWidth(Double value) { set(13, value); }
    public Double getHeight() { return get(14); }
    public void setHeight(Double value) { set(14, value); }
    public Double getDepth() { return get(15); }
    public void setDepth(Double value) { set(15, value); }
    public String getUnit() { return get(16); }
    public void setUnit(String value) { set(16, value); }
    public String getTerm_validityByString() { return get(17); }
    public void setTerm_validityByString(String value) { set(17, value); }
    public Integer getNation() { return get(18); }
    public void setNation(Integer value) { set(18, value); }
}
