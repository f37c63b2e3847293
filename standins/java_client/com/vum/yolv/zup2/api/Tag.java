package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.data.*;
import java.util.*;
import standin.*;

public final class Tag {
    private final Login login;

    private Tag(Login login) {
        this.login = login;
    }

    public static Tag getInstance(Auth.Token token) {
        return token == null ? null : new Tag(token.login);
    }

    /** Gives the tags that it knows, also when it does not know them all. */
    public int getTagInfo(List<String> tagids, List<TagInfo> taginfos) {
        return login.serve(() -> {
            tagids.stream().map(Server.tags::get).filter(Objects::nonNull).forEach(taginfos::add);
            return taginfos.size() == tagids.size() ? Code.OK : Code.NO_RESULT;
        });
    }

    public int setTagInfo(List<TagInfo> taginfos) {
        return login.serve(() -> {
            if (taginfos.stream().anyMatch(tag -> tag.getTagid() == null)) {
                return Code.BAD_PARAMETER;
            }
            taginfos.forEach(tag -> Server.tags.put(tag.getTagid(), tag));
            return Code.OK;
        });
    }

    public int getTagIDByLocationInfo(List<TagLocationInfo_KeyAdaptor> infos, List<List<String>> tagids) {
        return login.serve(() -> Rows.search(infos, Server.tags, id -> Server.tags.get(id).getLoc(), tagids));
    }

    public int getTagIDByObjectInfo(List<TagObjectInfo_KeyAdaptor> infos, List<List<String>> tagids) {
        return login.serve(() -> Rows.search(infos, Server.tags, id -> Server.tags.get(id).getObj(), tagids));
    }

    public int getTagIDByTaskInfo(List<TagTaskInfo_KeyAdaptor> infos, List<List<String>> tagids) {
        return login.serve(() -> Rows.search(infos, Server.tags, id -> Server.tags.get(id).getTask(), tagids));
    }

    public int getTagIDByObjectJanInfo(List<ObjectJanInfo_KeyAdaptor> infos, List<List<String>> tagids) {
        return login.serve(() -> Rows.search(infos, Server.productOfTag, Tag::productOf, tagids));
    }

    public int getObjectShapeInfo(String tagid, ObjectShapeInfo info) {
        return login.serve(() -> Rows.give(Server.shapes.get(tagid), info));
    }

    public int setObjectShapeInfo(String tagid, ObjectShapeInfo info) {
        return login.serve(() -> putForTag(Server.shapes, tagid, info));
    }

    public int getObjectTextureInfo(String tagid, ObjectTextureInfo info) {
        return login.serve(() -> Rows.give(Server.textures.get(tagid), info));
    }

    public int setObjectTextureInfo(String tagid, ObjectTextureInfo info) {
        return login.serve(() -> putForTag(Server.textures, tagid, info));
    }

    public int getObjectJanInfo(String jancode, ObjectJanInfo info) {
        return login.serve(() -> Rows.give(Server.products.get(jancode), info));
    }

    public int setObjectJanInfo(String jancode, ObjectJanInfo info) {
        return login.serve(() -> Rows.put(Server.products, jancode, info));
    }

    public int setLinkJanTagID(String tagid, String jancode) {
        return login.serve(() -> Server.products.containsKey(jancode)
                                       ? putForTag(Server.productOfTag, tagid, jancode)
                                       : Code.UPDATE_NOT_FOUND);
    }

    public int getObjectJanInfoByTagID(String tagid, ObjectJanInfo info) {
        return login.serve(() -> Rows.give(productOf(tagid), info));
    }

    private static <T> int putForTag(Map<String, T> table, String tagid, T value) {
        return Server.tags.containsKey(tagid) ? Rows.put(table, tagid, value) : Code.UPDATE_NOT_FOUND;
    }

    private static ObjectJanInfo productOf(String tagid) {
        String jancode = Server.productOfTag.get(tagid);
        return jancode == null ? null : Server.products.get(jancode);
    }
}
