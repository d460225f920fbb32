#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace Zorvel {

// Development logging. In the running game nothing is written: messages only go somewhere when a
// development build or a test installs a sink, and they are not even formatted otherwise.
class Print {
public:
    // A piece of log text in a named colour.
    class Txt {
    public:
        std::string Text;
        std::string Color;

        template <typename T>
        Txt(const T& t, const char* c) : Text(ToText(t)), Color(c ? c : "white") {}
        template <typename T>
        Txt(const T& t, std::string c) : Text(ToText(t)), Color(std::move(c)) {}
        template <typename T>
        explicit Txt(const T& t) : Text(ToText(t)), Color("white") {}

        std::string GetText() const {
            std::string line = "<color=";
            line.append(Color).append(">").append(Text).append("</color>");
            return line;
        }
    };

    using Sink = std::function<void(const std::string& line)>;

    // Installs the receiver of every logged line; an empty sink (the default) silences logging.
    static void SetSink(Sink sink) { SinkRef() = std::move(sink); }

    // Log(colour function, pieces...), Log(Txt...) or Log(pieces...).
    template <typename... Args>
    static void Log(const Args&... args) {
        if (!SinkRef()) return;
        SinkRef()(Format(args...));
    }

    template <typename... Args>
    static void Info(const Args&... msg) {
        Log([] { return std::string("cyan"); }, msg...);
    }
    template <typename... Args>
    static void Warn(const Args&... msg) {
        Log([] { return std::string("yellow"); }, msg...);
    }
    template <typename... Args>
    static void Error(const Args&... msg) {
        Log([] { return std::string("red"); }, msg...);
    }

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(value);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

private:
    static Sink& SinkRef() {
        static Sink sink;
        return sink;
    }

    // Appends in place: building each piece as `" " + text` makes GCC 12 report false overlapping
    // copies (-Wrestrict) in optimised builds.
    static void AppendWord(std::string& line, const std::string& word) {
        if (!line.empty()) line += ' ';
        line += word;
    }

    template <typename... Msg>
    static std::string Join(const Msg&... msg) {
        std::string line;
        (AppendWord(line, ToText(msg)), ...);
        return line;
    }

    static std::string Format() { return {}; }

    template <typename First, typename... Rest>
    static std::string Format(const First& first, const Rest&... rest) {
        if constexpr (std::is_invocable_r_v<std::string, const First&>) {
            return Txt(Join(rest...), first()).GetText();
        } else if constexpr (std::is_same_v<First, Txt> && (std::is_same_v<Rest, Txt> && ...)) {
            std::string line = first.GetText();
            (AppendWord(line, rest.GetText()), ...);
            return line;
        } else {
            return Join(first, rest...);
        }
    }
};

}  // namespace Zorvel
