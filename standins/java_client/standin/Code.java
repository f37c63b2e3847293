package standin;

/** The result codes that this server gives. */
public final class Code {
    public static final int OK = 0;
    public static final int FAILED = -200;
    public static final int BAD_PARAMETER = -201;
    public static final int NO_LOGIN = -204;
    public static final int EVENT_NOT_REGISTERED = -206;
    public static final int EVENT_NOT_SUBSCRIBED = -208;
    public static final int NO_RESULT = -209;
    public static final int UPDATE_NOT_FOUND = -210;
    public static final int ALREADY_EXISTS = -214;
    public static final int MODULE_NOT_FOUND = -250;

    private Code() {}
}
