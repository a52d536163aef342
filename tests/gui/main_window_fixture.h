// A fresh main window for each test, with its start-up run done, sounds
// recorded and the dialog script emptied.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "gui_support.h"
#include "lin_gls_dlg.h"

namespace guitest {

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        DialogScript::Current().Clear();
        window = new LinGlsDlg();
        ProcessEvents();
        startupLog = Script().Log();
        Script().Clear();
    }

    void TearDown() override
    {
        if (window != nullptr) window->Destroy();
        ProcessEvents();
        DialogScript::Current().Clear();
    }

    DialogScript& Script() { return DialogScript::Current(); }
    void Press(int id) { PressButton(*window, id); }
    wxTextCtrl& Memo(int n) { return Field(*window, ("WxMemo" + std::to_string(n)).c_str()); }
    std::string MemoText(int n) { return Memo(n).GetValue().utf8_string(); }
    void Type(int n, const std::string& utf8) { Memo(n).SetValue(wxString::FromUTF8(utf8)); }
    wxSpinCtrl& FontSize()
    {
        return *wxDynamicCast(window->FindWindow(LinGlsDlg::ID_FONTSIZE), wxSpinCtrl);
    }
    // The font size of each field: {WxMemo1, WxMemo2, WxMemo3}.
    std::vector<int> FieldSizes()
    {
        return {Memo(1).GetFont().GetPointSize(), Memo(2).GetFont().GetPointSize(),
                Memo(3).GetFont().GetPointSize()};
    }

    SoundRecorder sounds;
    std::vector<std::string> startupLog;  // dialogs and sounds of the start-up run
    LinGlsDlg* window = nullptr;
};

}  // namespace guitest
