package spy;

import static spy.Thing.make;

import com.vum.yolv.zup2.api.NativeCallbackHandlerImpl;
import java.util.*;
import java.util.concurrent.*;
import java.util.stream.*;

/** Answers every call of the library under test, notes those of the facades, and fails where it is told to. */
public final class Spy {
    private static final Queue<String> calls = new ConcurrentLinkedQueue<>();
    private static final Map<String, String> scripts = new ConcurrentHashMap<>();

    static {
        command("script " + System.getenv("SPY_SCRIPT"));
    }

    /** The tests' way in. */
    public static String command(String line) {
        String[] words = line.split(" ", 2);
        return switch (words[0]) {
            case "calls" -> Stream.generate(calls::poll).takeWhile(Objects::nonNull).collect(Collectors.joining("\n"));
            case "script" -> {  // "Class.method" and what it is to do: throw, null, deliver, silent or a code.
                String[] script = (words[1] + " ").split(" ", -1);
                yield String.valueOf(scripts.put(script[0], script[1]));
            }
            case "deliver" -> Integer.toString(deliver(payload(words[1].split(","))));
            case "post" -> {  // Delivers without waiting, on a thread that the JVM's end does not wait for either.
                Object payload = payload(words[1].split(","));
                Thread courier = new Thread(() -> new NativeCallbackHandlerImpl().forward(payload), "courier");
                courier.setDaemon(true);
                courier.start();
                yield "";
            }
            case "threads" -> Long.toString(
                Thread.getAllStackTraces().keySet().stream().filter(t -> t.getName().startsWith("Thread-")).count());
            case "property" -> System.getProperty(words[1]);
            case "loader" -> Boolean.toString(
                Thread.currentThread().getContextClassLoader() == ClassLoader.getSystemClassLoader());
            default -> throw new IllegalArgumentException(line);
        };
    }

    public static Object call(Thing self, String owner, String method, Object[] args) {
        String script = scripts.getOrDefault(owner + "." + method, "");
        if (script.equals("throw")) {
            throw new IllegalStateException("as the test asked");
        }
        if (script.equals("null")) {
            return null;
        }
        if (method.equals("<init>") || owner.matches(".*(Info|Type|Token)")) {
            return access(self, method, args);
        }
        calls.add(Arrays.stream(args).map(Thing::show).collect(Collectors.joining(", ", owner + "." + method + "(", ")")));
        if (script.equals("deliver")) {
            deliver(payload("NotifyEventType", "Deviceid=dev", "Eventid=1"));
        }
        switch (method) {
            case "getInstance":
                return args[0] == null ? null : make("api." + owner, "arguments", args);
            case "login":
                Object[] ids = (Object[]) self.fields.get("arguments");
                return make("api.Auth$Token", "Deviceid", ids[0], "Userid", ids[1], "Login", true);
            case "init":
                System.loadLibrary((String) args[0]);
                break;
            default:
                if (!script.equals("silent")) {
                    fillOutputs(method, args);
                }
        }
        return script.matches("-?\\d+") ? Integer.parseInt(script) : 0;
    }

    private static Object access(Thing self, String method, Object[] args) {
        if (method.equals("<init>")) {
            self.put(args);
            return null;
        }
        if (method.startsWith("is")) {
            return self.fields.getOrDefault(method.substring(2), false);
        }
        String stem = method.substring(3);
        if (method.startsWith("set")) {
            return self.fields.put(stem, args[0]);
        }
        return self.fields.get(stem) instanceof List<?> list ? withNull(list.toArray()) : self.fields.get(stem);
    }

    /** No ArrayList, and with a null after its first element. */
    private static List<Object> withNull(Object... elements) {
        List<Object> list = new LinkedList<>(Arrays.asList(elements));
        list.add(Math.min(1, list.size()), null);
        return list;
    }

    @SuppressWarnings("unchecked")
    private static void fillOutputs(String method, Object[] args) {
        Object last = args.length == 0 ? null : args[args.length - 1];
        if (last instanceof StringBuffer buffer) {
            buffer.append("\u3042");
        } else if (method.startsWith("get") && last instanceof Thing holder) {
            holder.fields.putAll(Map.of("CoordinateY", 7.0, "Object_id", 7, "Nation", 7, "Scale", 7));
        } else if (method.startsWith("get") && last instanceof List<?> list) {
            ((List<Object>) list).addAll(listFor(method));
            if (method.equals("getActionInfo")) {
                ((List<Object>) args[2]).addAll(listFor("ids"));
            }
        }
    }

    private static List<Object> listFor(String method) {
        return switch (method) {
            case "getTagInfo" -> withNull(make("data.TagInfo", "Tagid", "a"), make("data.TagInfo", "Tagid", "b"));
            case "getMapList" -> withNull(make("data.MapInfo", "Mapid", "a"), make("data.MapInfo", "Mapid", "b"));
            case "getEventList" -> withNull(make("data.EventInfo", "Id", 1), make("data.EventInfo", "Id", 2));
            case "getSurroundingInfo" -> withNull(make("data.VID_LocationInfo", "Vid", "a"),
                make("data.VID_LocationInfo", "Locinfo", make("data.LocationInfo", "CoordinateY", 7.0)));
            case "getActionInfo" -> withNull(withNull(make("data.ActionInfo", "Action", "a")),
                                             List.of(make("data.ActionInfo", "Action", "b")));
            default -> withNull(withNull("a", "b"), List.of("c"));
        };
    }

    /** A class, then "Stem=text" for each field. */
    private static Object payload(String... words) {
        if (!words[0].endsWith("Type")) {
            return words[0].equals("null") ? null : words[0];
        }
        return make("api.ws.data." + words[0], Arrays.stream(words).skip(1).flatMap(w -> Stream.of(w.split("=", 2))).toArray());
    }

    /** On a thread of Java's own. */
    private static int deliver(Object payload) {
        return CompletableFuture.supplyAsync(() -> new NativeCallbackHandlerImpl().forward(payload),
                                             task -> new Thread(task, "courier").start()).join();
    }
}
