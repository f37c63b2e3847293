package standin;

import java.util.List;
import java.util.Objects;

/** The base of every search condition: a sample, and the positions of the fields to compare. */
public abstract class Condition {
    private final Row sample;
    private final List<Integer> keys;

    protected Condition(Row sample, List<Integer> keys) {
        this.sample = sample;
        this.keys = keys;
    }

    final boolean matches(Row row) {
        return sample.getClass().isInstance(row)
            && keys.stream().allMatch(key -> same(sample.values[key], row.values[key]));
    }

    private static boolean same(Object a, Object b) {
        return a instanceof Row x && b instanceof Row y ? Objects.deepEquals(x.values, y.values)
                                                        : Objects.deepEquals(a, b);
    }
}
