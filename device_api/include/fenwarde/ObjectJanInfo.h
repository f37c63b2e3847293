#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// A product, known by its JAN code. The kanji and kana fields, the comment and the unit are in the
/// locale's character set.
class ObjectJanInfo : public Data {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key {
        kJanCode,
        kMakerKanji,
        kMakerKana,
        kNameKanji,
        kNameKana,
        kTypeKanji,
        kTypeKana,
        kComment,
        kPrice,
        kWeight,
        kClassification,
        kExIm,
        kSaleStartDate,
        kWidth,
        kHeight,
        kDepth,
        kUnit,
        kTermValidity,
        kNation
    };

    std::string toString() const override;
    virtual ~ObjectJanInfo() = default;

    std::string* getJanCode() { return m_janCode.get(); }
    void setJanCode(const std::string& value) { m_janCode.set(&value); }
    void setJanCode(const std::string* value) { m_janCode.set(value); }

    std::string* getMaker_kanji() { return m_maker_kanji.get(); }
    void setMaker_kanji(const std::string& value) { m_maker_kanji.set(&value); }
    void setMaker_kanji(const std::string* value) { m_maker_kanji.set(value); }

    std::string* getMaker_kana() { return m_maker_kana.get(); }
    void setMaker_kana(const std::string& value) { m_maker_kana.set(&value); }
    void setMaker_kana(const std::string* value) { m_maker_kana.set(value); }

    std::string* getName_kanji() { return m_name_kanji.get(); }
    void setName_kanji(const std::string& value) { m_name_kanji.set(&value); }
    void setName_kanji(const std::string* value) { m_name_kanji.set(value); }

    std::string* getName_kana() { return m_name_kana.get(); }
    void setName_kana(const std::string& value) { m_name_kana.set(&value); }
    void setName_kana(const std::string* value) { m_name_kana.set(value); }

    std::string* getType_kanji() { return m_type_kanji.get(); }
    void setType_kanji(const std::string& value) { m_type_kanji.set(&value); }
    void setType_kanji(const std::string* value) { m_type_kanji.set(value); }

    std::string* getType_kana() { return m_type_kana.get(); }
    void setType_kana(const std::string& value) { m_type_kana.set(&value); }
    void setType_kana(const std::string* value) { m_type_kana.set(value); }

    std::string* getComment() { return m_comment.get(); }
    void setComment(const std::string& value) { m_comment.set(&value); }
    void setComment(const std::string* value) { m_comment.set(value); }

    double* getPrice() { return m_price.get(); }
    void setPrice(const double& value) { m_price.set(&value); }
    void setPrice(const double* value) { m_price.set(value); }

    double* getWeight() { return m_weight.get(); }
    void setWeight(const double& value) { m_weight.set(&value); }
    void setWeight(const double* value) { m_weight.set(value); }

    int* getClassification() { return m_classification.get(); }
    void setClassification(const int& value) { m_classification.set(&value); }
    void setClassification(const int* value) { m_classification.set(value); }

    int* getEx_im() { return m_ex_im.get(); }
    void setEx_im(const int& value) { m_ex_im.set(&value); }
    void setEx_im(const int* value) { m_ex_im.set(value); }

    std::string* getSale_start_date() { return m_sale_start_date.get(); }
    void setSale_start_date(const std::string& value) { m_sale_start_date.set(&value); }
    void setSale_start_date(const std::string* value) { m_sale_start_date.set(value); }

    double* getWidth() { return m_width.get(); }
    void setWidth(const double& value) { m_width.set(&value); }
    void setWidth(const double* value) { m_width.set(value); }

    double* getHeight() { return m_height.get(); }
    void setHeight(const double& value) { m_height.set(&value); }
    void setHeight(const double* value) { m_height.set(value); }

    double* getDepth() { return m_depth.get(); }
    void setDepth(const double& value) { m_depth.set(&value); }
    void setDepth(const double* value) { m_depth.set(value); }

    std::string* getUnit() { return m_unit.get(); }
    void setUnit(const std::string& value) { m_unit.set(&value); }
    void setUnit(const std::string* value) { m_unit.set(value); }

    std::string* getTerm_validity() { return m_term_validity.get(); }
    void setTerm_validity(const std::string& value) { m_term_validity.set(&value); }
    void setTerm_validity(const std::string* value) { m_term_validity.set(value); }

    int* getNation() { return m_nation.get(); }
    void setNation(const int& value) { m_nation.set(&value); }
    void setNation(const int* value) { m_nation.set(value); }

private:
    friend struct fenwarde::Schema<ObjectJanInfo>;

    fenwarde::Field<std::string> m_janCode;
    fenwarde::Field<std::string> m_maker_kanji;
    fenwarde::Field<std::string> m_maker_kana;
    fenwarde::Field<std::string> m_name_kanji;
    fenwarde::Field<std::string> m_name_kana;
    fenwarde::Field<std::string> m_type_kanji;
    fenwarde::Field<std::string> m_type_kana;
    fenwarde::Field<std::string> m_comment;
    fenwarde::Field<double> m_price;
    fenwarde::Field<double> m_weight;
    fenwarde::Field<int> m_classification;
    fenwarde::Field<int> m_ex_im;
    fenwarde::Field<std::string> m_sale_start_date;
    fenwarde::Field<double> m_width;
    fenwarde::Field<double> m_height;
    fenwarde::Field<double> m_depth;
    fenwarde::Field<std::string> m_unit;
    fenwarde::Field<std::string> m_term_validity;
    fenwarde::Field<int> m_nation;
};

}  // namespace com_vum_yolv_zup2_data
