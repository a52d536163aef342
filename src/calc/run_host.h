// The window side of a calculation run: the three text fields, the message
// dialog and the two sounds.  The desktop window implements it, and the
// RecordingHost that lingls-cli, the web module and the tests share, so
// every one of them drives the identical run.
#pragma once

#include <string>
#include <string_view>

namespace lingls {

enum class DialogMode { Error, Question };

// How the user closed the message dialog.  Only "Nein" changes the run.
enum class DialogAnswer { Ok, Yes, No, Closed };

enum class Sound { Error, Information };

class RunHost {
public:
    virtual ~RunHost() = default;

    // Texts are Windows-1252 byte strings, as the run works on them, and up
    // to 128 MiB long, so they pass as views.  The input is handed out valid
    // until the next call of the host; the run keeps the one copy it needs.
    // A text the run shows keeps its bytes until the field is set again or
    // the next run begins, so that a host may keep a view instead of a copy.
    // The exceptions are the "Lösen" command's: it gives the input field its
    // own text again, and the output fields their empty texts, from the run's
    // working copies, which the run rewrites afterwards.
    virtual std::string_view InputText() = 0;                  // WxMemo1
    virtual void SetInputText(std::string_view text) = 0;      // WxMemo1
    virtual void SetSolutionText(std::string_view text) = 0;   // WxMemo2
    virtual void SetProtocolText(std::string_view text) = 0;   // WxMemo3

    // Shows the modal message dialog and returns once the user has closed it.
    virtual DialogAnswer ShowDialog(DialogMode mode, const std::string& message) = 0;

    // Never blocks and reports nothing back.
    virtual void PlaySound(Sound sound) = 0;
};

}  // namespace lingls
