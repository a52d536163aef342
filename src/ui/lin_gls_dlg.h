// The main window: the equations field, the solutions field and the
// protocol field, the commands "Lösen", "Löschen", "Beispiel 1" to
// "Beispiel 4" and "Info", and the font size of the fields.
#pragma once

#include <string>

#include <wx/frame.h>

#include "calc/calculation.h"

class wxBoxSizer;
class wxCommandEvent;
class wxSizer;
class wxSpinCtrl;
class wxTextCtrl;

class LinGlsDlg : public wxFrame {
public:
    // Control identifiers (5 is not used).
    enum {
        ID_INFO = 0,
        ID_EXAMPLE1 = 1,
        ID_EXAMPLE2 = 2,
        ID_EXAMPLE3 = 3,
        ID_EXAMPLE4 = 4,
        ID_SOLVE = 6,
        ID_CLEAR = 7,
        ID_WXMEMO1 = 8,
        ID_WXMEMO2 = 9,
        ID_WXMEMO3 = 10,
        ID_LABEL_INPUT = 11,
        ID_LABEL_SOLUTIONS = 12,
        ID_LABEL_PROTOCOL = 13,
        ID_FONTSIZE = 14,
    };

    // Builds and shows the window, then puts example 4 into the equations
    // field and solves it.
    LinGlsDlg();
    ~LinGlsDlg() override;

    // The parse-and-solve run on the equations field.
    void Calculate();

private:
    void CreateControls();
    // The steps of CreateControls, in the order in which they create the
    // controls.
    void AddInputAndSolutionFields(wxBoxSizer& leftColumn);
    wxBoxSizer* CreateSolveButtonRow();
    void AddProtocolField(wxBoxSizer& rightColumn);
    wxBoxSizer* CreateExampleButtonsAndFontSize();
    void StyleControls();
    void FitToControls(wxSizer& outerSizer);
    // Gives the three fields Courier at the size in the font-size control.
    void SetFieldFonts();

    void OnClose(wxCloseEvent& event);
    void OnInfo(wxCommandEvent& event);
    void OnExample1(wxCommandEvent& event);
    void OnExample2(wxCommandEvent& event);
    void OnExample3(wxCommandEvent& event);
    void OnExample4(wxCommandEvent& event);
    void OnSolve(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);

    void ShowExample(int number);

    wxTextCtrl* WxMemo1;  // the equations
    wxTextCtrl* WxMemo2;  // the solutions
    wxTextCtrl* WxMemo3;  // the protocol
    wxSpinCtrl* fontSizeCtrl;

    wxDECLARE_EVENT_TABLE();
};

// The run-wide state of the parse-and-solve run, from program start to end.
lingls::Calculation& LinGlsRun();

// The text of the example last put into the equations field (Windows-1252).
const std::string& LinGlsExampleText();

// The last run as the LaTeX document with the check ("Als LaTeX kopieren").
std::string LinGlsLatexDocument();
