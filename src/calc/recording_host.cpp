#include "recording_host.h"

namespace lingls {

DialogAnswer RecordingHost::ShowDialog(DialogMode mode, const std::string& message)
{
    const DialogAnswer answer = mode == DialogMode::Error ? DialogAnswer::Ok : questionAnswer_;
    dialogs_.push_back({mode, message, answer});
    if (onDialog) onDialog(dialogs_.back());
    return answer;
}

}  // namespace lingls
