package standin;

import java.util.List;
import java.util.Map;
import java.util.function.Function;

/** What the facades do with records. */
public final class Rows {
    private Rows() {}

    /** Copies what was found into the caller's holder. A holder of a base class shows only its own fields. */
    public static int give(Row found, Row holder) {
        if (found == null) {
            return Code.NO_RESULT;
        }
        System.arraycopy(found.values, 0, holder.values, 0, found.values.length);
        return Code.OK;
    }

    public static int give(String found, StringBuffer holder) {
        if (found == null) {
            return Code.NO_RESULT;
        }
        holder.append(found);
        return Code.OK;
    }

    public static <T> int put(Map<String, T> table, String id, T row) {
        if (id == null || id.isEmpty()) {
            return Code.BAD_PARAMETER;
        }
        table.put(id, row);
        return Code.OK;
    }

    public static boolean matches(Condition condition, Row row) {
        return condition.matches(row);
    }

    /** For each condition, adds the list of those ids whose record meets it. */
    public static int search(List<? extends Condition> conditions, Map<String, ?> table,
                             Function<String, Row> recordOf, List<List<String>> answers) {
        for (Condition condition : conditions) {
            answers.add(table.keySet().stream().filter(id -> condition.matches(recordOf.apply(id))).toList());
        }
        return Code.OK;
    }
}
