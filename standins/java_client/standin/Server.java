package standin;

import com.vum.yolv.zup2.data.*;
import java.util.*;

/** All that the server knows. Login.serve guards it with one lock. A robot's id is its device's id. */
public final class Server {
    public static final Map<String, RobotInfo> robots = new TreeMap<>();
    public static final Map<String, LocationInfo> robotLocations = new TreeMap<>();
    public static final Map<String, VisionInfo> visions = new TreeMap<>();
    public static final Map<String, String> visionOfRobot = new TreeMap<>();

    public static final Map<String, TagInfo> tags = new TreeMap<>();
    public static final Map<String, ObjectShapeInfo> shapes = new TreeMap<>();
    public static final Map<String, ObjectTextureInfo> textures = new TreeMap<>();
    public static final Map<String, ObjectJanInfo> products = new TreeMap<>();
    public static final Map<String, String> productOfTag = new TreeMap<>();

    public static final Map<String, MapInfo> maps = new TreeMap<>();
    public static final List<LogActionInfo> actions = new ArrayList<>();
    public static final Set<Integer> events = new TreeSet<>();

    private static int visionsCreated;

    private Server() {}

    public static String newVisionId() {
        return "vision" + ++visionsCreated;
    }

    /** A coordinate that is not set counts as 0. */
    public static double distance(LocationInfo a, LocationInfo b) {
        return Math.hypot(Math.hypot(gap(a.getCoordinateX(), b.getCoordinateX()),
                                     gap(a.getCoordinateY(), b.getCoordinateY())),
                          gap(a.getCoordinateZ(), b.getCoordinateZ()));
    }

    private static double gap(Double a, Double b) {
        return Objects.requireNonNullElse(a, 0.0) - Objects.requireNonNullElse(b, 0.0);
    }
}
