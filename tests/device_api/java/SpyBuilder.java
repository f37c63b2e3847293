import java.io.IOException;
import java.nio.file.*;
import java.util.*;
import java.util.regex.*;
import java.util.spi.ToolProvider;
import java.util.stream.*;

/**
 * Builds client libraries from java_api.txt in which every method calls spy.Spy. No record inherits from
 * another, but for the two kinds of tagged object.
 *
 * Arguments: the table, the folder of the spy's sources, the folder to build in, and method ids. It makes the
 * home "whole", and for each id a home "without_ID" whose jar lacks that method.
 */
public class SpyBuilder {
    private static final Pattern TYPE = Pattern.compile("L[^;]+;|\\[B|.");
    private static final String API = "com.vum.yolv.zup2.api";

    public static void main(String[] args) throws IOException {
        String table = Files.readString(Path.of(args[0]));
        Path spy = Path.of(args[1]);
        build(table, spy, Path.of(args[2], "whole"), "");
        for (String id : List.of(args).subList(3, args.length)) {
            build(table, spy, Path.of(args[2], "without_" + id), id);
        }
    }

    private static void build(String table, Path spy, Path home, String missingId) throws IOException {
        Path sources = Files.createDirectories(home.resolve("src"));
        String classes = home.resolve("classes").toString();
        List<String> javac = new ArrayList<>(List.of("-proc:none", "-encoding", "UTF-8", "-d", classes));
        try (Stream<Path> files = Files.list(spy)) {
            files.forEach(file -> javac.add(file.toString()));
        }
        String handler = "package " + API + "; public interface CallbackHandler {}";
        javac.add(Files.writeString(sources.resolve("CallbackHandler.java"), handler).toString());
        for (String block : table.split("\n\n")) {
            List<String[]> lines = block.lines().map(line -> line.split(" ")).toList();
            if (lines.get(0)[0].equals("class") && !lines.get(0)[2].startsWith("java/")) {
                javac.add(writeClass(sources, lines, missingId).toString());
            }
        }
        run("javac", javac.toArray(String[]::new));
        Path bin = Files.createDirectories(home.resolve("device/bin"));
        run("jar", "cf", bin.resolve("spy.jar").toString(), "-C", classes, ".");
    }

    private static Path writeClass(Path sources, List<String[]> lines, String missingId) throws IOException {
        Path path = Path.of(lines.get(0)[2]);
        String name = path.getFileName().toString();
        String opening = switch (name) {
            case "CabinetObjectInfo", "ContentObjectInfo" -> "extends TagObjectInfo {";
            case "NativeCallbackHandlerImpl" ->
                "extends spy.Thing implements CallbackHandler { public native int forward(Object data);";
            default -> "extends spy.Thing {";
        };
        String members = lines.stream().skip(1).map(line -> member(name, line, line[1].equals(missingId)))
                             .collect(Collectors.joining("\n"));
        String source = "package %s;\n@SuppressWarnings(\"unchecked\") public class %s %s\n%s\n}\n".formatted(
            path.getParent().toString().replace('/', '.'), name, opening, members);
        return Files.writeString(sources.resolve(name + ".java"), source);
    }

    /** A method that is to be missing gets one parameter too many. */
    private static String member(String owner, String[] line, boolean missing) {
        boolean isStatic = line[0].equals("static");
        String[] signature = line[3].substring(1).split("\\)");
        List<String> types = TYPE.matcher(signature[0] + (missing ? "I" : "")).results()
                                 .map(type -> typeName(type.group())).toList();
        String parameters = IntStream.range(0, types.size()).mapToObj(i -> types.get(i) + " a" + i)
                                .collect(Collectors.joining(", "));
        boolean isConstructor = line[2].equals("<init>");
        // A constructor also passes the type of each parameter, which tells its overloads apart.
        String arguments = IntStream.range(0, types.size())
            .mapToObj(i -> (isConstructor ? '"' + types.get(i).replaceAll(".*\\.", "") + "\"," : "") + "a" + i + ",")
            .collect(Collectors.joining());
        String result = typeName(signature[1]);
        String head = isConstructor ? owner : (isStatic ? "static " : "") + result + " " + line[2];
        return "public %s(%s) { %s spy.Spy.call(%s, \"%s\", \"%s\", new Object[] {%s}); }".formatted(
            head, parameters, result.equals("void") ? "" : "return (" + result + ")",
            isStatic ? "null" : "this", owner, line[2], arguments);
    }

    private static String typeName(String descriptor) {
        return switch (descriptor) {
            case "V" -> "void";
            case "Z" -> "boolean";
            case "I" -> "int";
            case "D" -> "double";
            case "[B" -> "byte[]";
            default -> descriptor.substring(1, descriptor.length() - 1).replace('/', '.');
        };
    }

    private static void run(String tool, String... args) {
        if (ToolProvider.findFirst(tool).orElseThrow().run(System.out, System.err, args) != 0) {
            System.exit(1);
        }
    }
}
