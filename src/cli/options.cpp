#include "cli/options.h"

#include <getopt.h>

#include <cstring>

#include "calc/answer_names.h"
#include "lingls_version.h"

namespace lingls::cli {
namespace {

constexpr const char* usage =
    "Aufruf: lingls-cli [OPTION]... [DATEI]\n"
    "Löst das lineare Gleichungssystem aus DATEI (UTF-8, eine Gleichung je Zeile)\n"
    "oder von der Standardeingabe (ohne DATEI oder mit -) und gibt Rechnung und\n"
    "Lösungen aus.\n"
    "\n"
    "  -j, --json              Ergebnis als JSON-Objekt ausgeben\n"
    "  -l, --latex             Rechnung als LaTeX-Dokument ausgeben\n"
    "  -p, --probe             Probe der Lösungen anhängen, bei einem nicht lösbaren\n"
    "                          Gleichungssystem seine Lösungsmenge\n"
    "  -a, --answer=ja|nein    Antwort auf die Frage nach sehr großen Koeffizienten\n"
    "                          (Vorgabe: ja)\n"
    "  -e, --example=N         eines der vier eingebauten Beispiele lösen (1 bis 4)\n"
    "  -h, --help              diese Hilfe anzeigen und beenden\n"
    "  -V, --version           Versionsangabe anzeigen und beenden\n"
    "\n"
    "Lange Optionen dürfen abgekürzt werden, solange sie eindeutig bleiben; ihr\n"
    "Argument steht nach = oder als nächstes Wort.  Nach -- gilt alles als DATEI.\n"
    "\n"
    "Rückgabewert: 0 gelöst, 1 nicht gelöst, 2 Aufruf- oder Lesefehler.\n";

constexpr option longOptions[] = {
    {"json", no_argument, nullptr, 'j'},
    {"latex", no_argument, nullptr, 'l'},
    {"probe", no_argument, nullptr, 'p'},
    {"answer", required_argument, nullptr, 'a'},
    {"example", required_argument, nullptr, 'e'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The leading ":" makes a missing argument ':' instead of '?'; the leading
// "+" is left out on purpose, so options may follow the file.
constexpr const char* shortOptions = ":jlpa:e:hV";

bool IsOption(int shortName)
{
    for (const option& o : longOptions)
        if (o.name != nullptr && o.val == shortName) return true;
    return false;
}

bool TakesNoArgument(int shortName)
{
    for (const option& o : longOptions)
        if (o.name != nullptr && o.val == shortName) return o.has_arg == no_argument;
    return false;
}

// The long name of an option, for the messages.
std::string LongName(int shortName)
{
    for (const option& o : longOptions)
        if (o.name != nullptr && o.val == shortName) return std::string("--") + o.name;
    return std::string("-") + static_cast<char>(shortName);
}

Options Fail(Options options, std::string message)
{
    options.action = Options::Action::UsageError;
    options.error = std::move(message);
    return options;
}

// getopt's ':': a missing argument, or with MinGW's getopt_long (Windows)
// also an argument given to an option that takes none, «--json=1», which
// glibc's reports as '?'.
std::string ArgumentMessage()
{
    if (TakesNoArgument(optopt)) return LongName(optopt) + " erwartet kein Argument";
    return LongName(optopt) + " braucht ein Argument";
}

// getopt's '?': an unknown or ambiguous long option (optopt 0), an argument
// given to a long option that takes none (optopt names it), or an unknown
// short option (optopt is its letter).  word is the argument it stopped at.
std::string RefusedOptionMessage(const char* word)
{
    if (optopt == 0) {
        const char* equals = std::strchr(word, '=');
        return "unbekannte Option " + (equals != nullptr ? std::string(word, equals) : std::string(word));
    }
    if (IsOption(optopt)) return LongName(optopt) + " erwartet kein Argument";
    return std::string("unbekannte Option -") + static_cast<char>(optopt);
}

}  // namespace

Options ParseOptions(int argc, char** argv)
{
    Options options;
    int sources = 0;
    opterr = 0;   // the messages are our own, in German
    optind = 0;   // 0: a full restart of getopt, also of its GNU state
    for (;;) {
        const int c = getopt_long(argc, argv, shortOptions, longOptions, nullptr);
        if (c == -1) break;
        switch (c) {
        case 'h': options.action = Options::Action::Help; return options;
        case 'V': options.action = Options::Action::Version; return options;
        case 'j': options.json = true; break;
        case 'l': options.latex = true; break;
        case 'p': options.probe = true; break;
        case 'a':
            if (const auto answer = lingls::ChosenAnswer(optarg)) {
                options.answer = *answer;
            } else {
                return Fail(options, std::string("ungültige Antwort »") + optarg + "« für --answer, erlaubt sind ja und nein");
            }
            break;
        case 'e':
            if (optarg[0] >= '1' && optarg[0] <= '4' && optarg[1] == '\0') {
                options.example = optarg[0] - '0';
                ++sources;
            } else {
                return Fail(options, std::string("ungültiges Beispiel »") + optarg + "« für --example, erlaubt sind 1 bis 4");
            }
            break;
        case ':': return Fail(options, ArgumentMessage());
        default: return Fail(options, RefusedOptionMessage(argv[optind - 1]));
        }
    }
    for (int i = optind; i < argc; ++i) {
        options.path = std::strcmp(argv[i], "-") == 0 ? nullptr : argv[i];
        ++sources;
    }
    if (options.json && options.latex)
        return Fail(options, "--json und --latex schließen einander aus");
    if (sources > 1)
        return Fail(options, "nur eine Eingabe kann gelesen werden (DATEI, - oder --example)");
    return options;
}

const char* UsageText() { return usage; }

std::string VersionText()
{
    return "lingls-cli (LinGls) " LINGLS_VERSION "\n"
           "Copyright (C) " LINGLS_COPYRIGHT_YEAR " " LINGLS_COPYRIGHT_HOLDER "\n"
           "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
           "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
           "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n";
}

}  // namespace lingls::cli
