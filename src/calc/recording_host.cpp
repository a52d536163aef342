/*
 * Keeps what a run shows as views and lists: each setter stores a view of its text, and dialogs
 * and sounds are appended in call order. With logging on, a setter or dialog writes its log line
 * before it changes anything else. The views own nothing, so the viewed bytes must outlive their
 * use.
 */
#include "calc/recording_host.h"

namespace lingls {

std::string FieldLogEntry(int field, std::string_view text)
{
    std::string entry = "WxMemo" + std::to_string(field) + " = ";
    // the protocol is logged by its size: it runs to megabytes
    if (field == 3) entry += std::to_string(text.size()) + " bytes";
    else entry += text;
    return entry;
}

std::string DialogLogEntry(DialogMode mode, std::string_view text)
{
    std::string entry = mode == DialogMode::Error ? "dialog error: " : "dialog question: ";
    entry += text;
    return entry;
}

std::string SoundLogEntry(Sound sound) { return sound == Sound::Error ? "sound error" : "sound information"; }

void RecordingHost::Log(std::string entry)
{
    if (logCalls_) calls_.push_back(std::move(entry));
}

void RecordingHost::SetInputText(std::string_view text)
{
    // Tested here as well as in Log, because building the entry already copies the whole text.
    if (logCalls_) Log(FieldLogEntry(1, text));
    // Given its own text again, the field keeps it; given another, it lets
    // the typed text go.
    if (showsTyped_ && text == typed_) return;
    showsTyped_ = false;
    // The swap releases the buffer, which clear() could keep. input_ may still view it until the
    // next line.
    std::string().swap(typed_);
    input_ = text;
}

void RecordingHost::SetSolutionText(std::string_view text)
{
    if (logCalls_) Log(FieldLogEntry(2, text));
    solutions_ = text;
}

void RecordingHost::SetProtocolText(std::string_view text)
{
    if (logCalls_) Log(FieldLogEntry(3, text));
    protocol_ = text;
}

void RecordingHost::PlaySound(Sound sound)
{
    sounds_.push_back(sound);
    Log(SoundLogEntry(sound));
}

DialogAnswer RecordingHost::ShowDialog(DialogMode mode, const std::string& message)
{
    if (logCalls_) Log(DialogLogEntry(mode, message));
    const DialogAnswer answer = mode == DialogMode::Error ? DialogAnswer::Ok : questionAnswer_;
    dialogs_.push_back({mode, message, answer});
    // The callback gets the stored record, answer included; the reference holds only until another
    // dialog is appended.
    if (onDialog) onDialog(dialogs_.back());
    return answer;
}

}  // namespace lingls
