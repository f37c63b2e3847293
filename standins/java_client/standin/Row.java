package standin;

/** The base of every record. It keeps the fields by their position, which is also their search key. */
public abstract class Row {
    private static final int MOST_FIELDS = 19;

    final Object[] values = new Object[MOST_FIELDS];

    @SuppressWarnings("unchecked")
    protected final <T> T get(int position) {
        return (T) values[position];
    }

    protected final void set(int position, Object value) {
        values[position] = value;
    }
}
