package standin;

import com.vum.yolv.zup2.api.CallbackHandler;
import java.util.*;
import java.util.concurrent.*;
import java.util.function.*;

/** A user's login on a device, with the handlers through which that user listens. */
public final class Login {
    private static final Map<List<String>, Login> all = new LinkedHashMap<>();
    private static final ExecutorService courier = Executors.newSingleThreadExecutor();

    public final String deviceid;
    public final String userid;
    private final Map<String, CallbackHandler> handlers = new HashMap<>();
    private boolean loggedIn;

    private Login(String deviceid, String userid) {
        this.deviceid = deviceid;
        this.userid = userid;
    }

    public static Login of(String deviceid, String userid) {
        synchronized (Server.class) {
            return all.computeIfAbsent(List.of(deviceid, userid), key -> new Login(deviceid, userid));
        }
    }

    /** Lets in anyone who names a device and a user. */
    public boolean logIn() {
        synchronized (Server.class) {
            loggedIn = !deviceid.isEmpty() && !userid.isEmpty();
            return loggedIn;
        }
    }

    public int logOut() {
        return serve(() -> {
            loggedIn = false;
            handlers.clear();
            return Code.OK;
        });
    }

    /** Runs a request under the server's lock, if the user is logged in. */
    public int serve(IntSupplier request) {
        synchronized (Server.class) {
            return loggedIn ? request.getAsInt() : Code.NO_LOGIN;
        }
    }

    /** Sets the handler of a topic; null removes it. Tells whether there was one. */
    public boolean listen(String topic, CallbackHandler handler) {
        return (handler == null ? handlers.remove(topic) : handlers.put(topic, handler)) != null;
    }

    /**
     * Sends a payload to each device that listens to the topic: once, since the native side hands it to all
     * users of the device. It arrives later, on the courier's thread. Tells whether anyone listens.
     */
    public static boolean post(String topic, Function<Login, Object> payloadFor) {
        Set<String> devices = new HashSet<>();
        for (Login login : all.values()) {
            CallbackHandler handler = login.handlers.get(topic);
            if (handler != null && devices.add(login.deviceid)) {
                Object payload = payloadFor.apply(login);
                courier.execute(() -> handler.forward(payload));
            }
        }
        return !devices.isEmpty();
    }

    /** Delivers what is still on its way, and ends the courier's thread. */
    public static int shutDown() {
        courier.shutdown();
        try {
            return courier.awaitTermination(1, TimeUnit.MINUTES) ? Code.OK : Code.FAILED;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return Code.FAILED;
        }
    }
}
