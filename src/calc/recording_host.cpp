#include "recording_host.h"

namespace lingls {

void RecordingHost::SetInputText(const std::string& text)
{
    input_ = text;
    calls_.push_back("WxMemo1 = " + text);
}

void RecordingHost::SetSolutionText(const std::string& text)
{
    solutions_ = text;
    calls_.push_back("WxMemo2 = " + text);
}

void RecordingHost::SetProtocolText(const std::string& text)
{
    protocol_ = text;
    calls_.push_back("WxMemo3 = " + std::to_string(text.size()) + " bytes");
}

void RecordingHost::PlaySound(Sound sound)
{
    sounds_.push_back(sound);
    calls_.push_back(sound == Sound::Error ? "sound error" : "sound information");
}

DialogAnswer RecordingHost::ShowDialog(DialogMode mode, const std::string& message)
{
    calls_.push_back((mode == DialogMode::Error ? "dialog error: " : "dialog question: ") + message);
    const DialogAnswer answer = mode == DialogMode::Error ? DialogAnswer::Ok : questionAnswer_;
    dialogs_.push_back({mode, message, answer});
    if (onDialog) onDialog(dialogs_.back());
    return answer;
}

}  // namespace lingls
