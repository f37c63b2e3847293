package spy;

import java.util.*;
import java.util.stream.Collectors;

/** The base of every class of the spy's library. It prints what it was given, in the order it was given. */
public class Thing {
    final Map<String, Object> fields = new LinkedHashMap<>();

    /** Makes a thing of a class under com.vum.yolv.zup2, with pairs of an accessor's stem and a value. */
    static Thing make(String className, Object... pairs) {
        try {
            Thing thing = (Thing) Class.forName("com.vum.yolv.zup2." + className).getConstructor().newInstance();
            thing.put(pairs);
            return thing;
        } catch (ReflectiveOperationException e) {
            throw new AssertionError(e);
        }
    }

    void put(Object... pairs) {
        for (int i = 0; i < pairs.length; i += 2) {
            fields.put((String) pairs[i], pairs[i + 1]);
        }
    }

    /** In ASCII, with other characters as <3042>, so that reading it takes no conversion under test. */
    public static String show(Object value) {
        String text = value instanceof byte[] bytes ? Arrays.toString(bytes) : String.valueOf(value);
        return text.chars()
            .mapToObj(c -> c >= ' ' && c <= '~' ? Character.toString(c) : "<%04x>".formatted(c))
            .collect(Collectors.joining());
    }

    @Override
    public String toString() {
        return fields.entrySet().stream().map(field -> field.getKey() + "=" + show(field.getValue()))
            .collect(Collectors.joining(" ", getClass().getSimpleName() + "{", "}"));
    }
}
