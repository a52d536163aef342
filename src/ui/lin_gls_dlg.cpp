#include "lin_gls_dlg.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accessible.h"
#include "app_about.h"
#include "app_icon.h"
#include "calc/examples.h"
#include "calc/latex_document.h"
#include "field_text.h"
#include "fit_size.h"
#include "free_memory.h"
#include "font_size.h"
#include "gtk_style.h"
#include "gtk_text_scroll.h"
#include "latex_copy.h"
#include "window_run_host.h"

namespace {

lingls::Calculation run;
std::string exampleText;
std::string lastRunText;  // the equations field as the last run took it

wxString Utf8(const char* text) { return wxString::FromUTF8(text); }

// The window's size whenever the controls fit in it, and its smallest one.
constexpr int windowWidth = 700;
constexpr int windowHeight = 500;

#ifdef __WXMSW__
// A plain edit control: RichEdit lays out a protocol of megabytes many
// times slower (minutes for the largest systems).
constexpr long fieldStyle = wxTE_MULTILINE | wxTE_PROCESS_ENTER;
#else
constexpr long fieldStyle = wxTE_MULTILINE | wxTE_RICH | wxTE_PROCESS_ENTER;
#endif

}  // namespace

lingls::Calculation& LinGlsRun() { return run; }

const std::string& LinGlsExampleText() { return exampleText; }

// The last run once more, without a window; "Nein" to the question is given
// again.
std::string LinGlsLatexDocument()
{
    lingls::RunOptions options;
    // (a run after "Ja" can also fail, when its doubles overflow)
    options.questionAnswer = run.QuestionAnsweredNo() ? lingls::DialogAnswer::No : lingls::DialogAnswer::Yes;
    return lingls::LatexDocumentOf(lastRunText, options, true);
}

wxBEGIN_EVENT_TABLE(LinGlsDlg, wxFrame)
    EVT_CLOSE(LinGlsDlg::OnClose)
    EVT_BUTTON(LinGlsDlg::ID_INFO, LinGlsDlg::OnInfo)
    EVT_BUTTON(LinGlsDlg::ID_EXAMPLE1, LinGlsDlg::OnExample1)
    EVT_BUTTON(LinGlsDlg::ID_EXAMPLE2, LinGlsDlg::OnExample2)
    EVT_BUTTON(LinGlsDlg::ID_EXAMPLE3, LinGlsDlg::OnExample3)
    EVT_BUTTON(LinGlsDlg::ID_EXAMPLE4, LinGlsDlg::OnExample4)
    EVT_BUTTON(LinGlsDlg::ID_SOLVE, LinGlsDlg::OnSolve)
    EVT_BUTTON(LinGlsDlg::ID_CLEAR, LinGlsDlg::OnClear)
wxEND_EVENT_TABLE()

LinGlsDlg::LinGlsDlg()
    : wxFrame(nullptr, wxID_ANY, wxGetTranslation(Utf8(" Gleichungssystem l\xC3\xB6sen")),
              wxDefaultPosition, FromDIP(wxSize(windowWidth, windowHeight), nullptr),
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER, "frame"),
      WxMemo1(nullptr),
      WxMemo2(nullptr),
      WxMemo3(nullptr),
      fontSizeCtrl(nullptr)
{
    CreateControls();

    // The start-up example, solved.
    exampleText = lingls::ExampleText(4);
    lingls::desktop::SetFieldBytes(*WxMemo1, exampleText);
    Calculate();
}

LinGlsDlg::~LinGlsDlg() = default;

void LinGlsDlg::CreateControls()
{
    SetIcons(lingls::desktop::AppIconBundle());
    // The sizes are in pixels at 100 %: Windows scales them with the
    // monitor (GTK's pixels are scaled already, and FromDIP changes nothing).
    SetMinSize(FromDIP(wxSize(windowWidth, windowHeight)));

    wxBoxSizer* outerSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* mainRow = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* leftColumn = new wxBoxSizer(wxVERTICAL);
    AddInputAndSolutionFields(*leftColumn);
    leftColumn->Add(CreateSolveButtonRow(), 0, wxALIGN_CENTER, 0);
    mainRow->Add(leftColumn, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* rightColumn = new wxBoxSizer(wxVERTICAL);
    AddProtocolField(*rightColumn);
    wxBoxSizer* rightButtonRow = CreateExampleButtonsAndFontSize();
    SetFieldFonts();
    rightButtonRow->Add(new wxButton(this, ID_INFO, "Info", wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "button"),
                        0, wxALL, 2);
    rightColumn->Add(rightButtonRow, 0, wxALIGN_CENTER, 0);
    mainRow->Add(rightColumn, 2, wxEXPAND | wxALL, 5);
    outerSizer->Add(mainRow, 1, wxEXPAND | wxALL, 5);

    StyleControls();
    SetSizer(outerSizer);
    FitToControls(*outerSizer);
    Layout();
    Centre(wxBOTH);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    Show(true);
}

// Labels and fields 1 to 4: the equations and the read-only solutions.
void LinGlsDlg::AddInputAndSolutionFields(wxBoxSizer& leftColumn)
{
    leftColumn.Add(new wxStaticText(this, ID_LABEL_INPUT, "Gleichungen eingeben",
                                    wxDefaultPosition, wxDefaultSize, 0, "staticText"),
                   0, wxLEFT, 5);
    WxMemo1 = new wxTextCtrl(this, ID_WXMEMO1, wxEmptyString, wxPoint(30, 30), wxSize(235, 160),
                             fieldStyle | wxHSCROLL, wxDefaultValidator, "WxMemo1");
    leftColumn.Add(WxMemo1, 1, wxEXPAND | wxALL, 5);

    leftColumn.Add(new wxStaticText(this, ID_LABEL_SOLUTIONS, Utf8("L\xC3\xB6sungen"),
                                    wxDefaultPosition, wxDefaultSize, 0, "staticText"),
                   0, wxLEFT, 5);
    WxMemo2 = new wxTextCtrl(this, ID_WXMEMO2, wxEmptyString, wxPoint(30, 230), wxSize(235, 160),
                             fieldStyle, wxDefaultValidator, "WxMemo2");
    WxMemo2->SetEditable(false);
    leftColumn.Add(WxMemo2, 1, wxEXPAND | wxALL, 5);
}

// "Lösen" and "Löschen".
wxBoxSizer* LinGlsDlg::CreateSolveButtonRow()
{
    wxBoxSizer* leftButtonRow = new wxBoxSizer(wxHORIZONTAL);
    leftButtonRow->Add(new wxButton(this, ID_SOLVE, Utf8("L\xC3\xB6sen"), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, "button"),
                       0, wxALL, 2);
    leftButtonRow->Add(new wxButton(this, ID_CLEAR, Utf8("L\xC3\xB6schen"), wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator, "button"),
                       0, wxALL, 2);
    return leftButtonRow;
}

void LinGlsDlg::AddProtocolField(wxBoxSizer& rightColumn)
{
    rightColumn.Add(new wxStaticText(this, ID_LABEL_PROTOCOL, "Rechnung", wxDefaultPosition,
                                     wxDefaultSize, 0, "staticText"),
                    0, wxLEFT, 5);
    WxMemo3 = new wxTextCtrl(this, ID_WXMEMO3, wxEmptyString, wxPoint(310, 30), wxSize(400, 360),
                             fieldStyle | wxHSCROLL, wxDefaultValidator, "WxMemo3");
    WxMemo3->SetEditable(false);
    lingls::desktop::AddLatexCopyMenu(*WxMemo3, LinGlsLatexDocument);
    rightColumn.Add(WxMemo3, 1, wxEXPAND | wxALL, 5);
}

wxBoxSizer* LinGlsDlg::CreateExampleButtonsAndFontSize()
{
    wxBoxSizer* rightButtonRow = new wxBoxSizer(wxHORIZONTAL);
    const char* const exampleLabels[] = {"Beispiel 1", "Beispiel 2", "Beispiel 3", "Beispiel 4"};
    const int exampleIds[] = {ID_EXAMPLE1, ID_EXAMPLE2, ID_EXAMPLE3, ID_EXAMPLE4};
    for (int i = 0; i < 4; ++i) {
        rightButtonRow->Add(new wxButton(this, exampleIds[i], exampleLabels[i], wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "button"),
                            0, wxALL, 2);
    }
    fontSizeCtrl = new wxSpinCtrl(this, ID_FONTSIZE, wxEmptyString, wxDefaultPosition,
                                  FromDIP(wxSize(40, 20)), wxSP_ARROW_KEYS, lingls::desktop::minFieldFontSize,
                                  lingls::desktop::maxFieldFontSize, 12, "wxSpinCtrl");
    rightButtonRow->Add(fontSizeCtrl, 0, wxALL, 5);
    // The control has no label in the window, so it is named for screen
    // readers, and its tooltip says what it does.
    lingls::desktop::SetAccessibleName(*fontSizeCtrl, lingls::desktop::FontSizeName());
    fontSizeCtrl->SetToolTip(lingls::desktop::FontSizeToolTip());
    return rightButtonRow;
}

// GTK's buttons and spin buttons are larger than the room that the window's
// width leaves the right button row; the buttons and the spin control get a
// compact style.  The left row has room for buttons of the toolkit's usual
// width.
void LinGlsDlg::StyleControls()
{
    for (wxWindow* child : GetChildren()) {
        const int id = child->GetId();
        if (id == ID_SOLVE || id == ID_CLEAR)
            lingls::desktop::UseCompactStyle(*child, wxButton::GetDefaultSize(this).x);
        else if (wxDynamicCast(child, wxButton) != nullptr || child == fontSizeCtrl)
            lingls::desktop::UseCompactStyle(*child);
    }
    for (wxTextCtrl* field : {WxMemo1, WxMemo2, WxMemo3}) {
        lingls::desktop::UseInnerMargin(*field);
        lingls::desktop::FollowCursorAtOnce(*field);
    }
}

// windowWidth x windowHeight is the size whenever the controls fit.  A
// larger desktop font makes the labels, buttons and the spin control need
// more: then the window opens, and stays at least, as large as they need, so
// that none of them is cut off.
void LinGlsDlg::FitToControls(wxSizer& outerSizer)
{
    const wxSize needed = ClientToWindowSize(lingls::desktop::SizeForEveryControl(outerSizer));
    wxSize size = FromDIP(wxSize(windowWidth, windowHeight));
    size.IncTo(needed);
    if (size != GetSize()) {
        SetMinSize(size);
        SetSize(size);
    }
}

void LinGlsDlg::SetFieldFonts()
{
    // The size is read anew for each field.  The control's text counts, also
    // when the user has typed it without confirming it yet.
    for (wxTextCtrl* field : {WxMemo1, WxMemo2, WxMemo3}) {
        const int size = lingls::desktop::FontSizeFromText(fontSizeCtrl->GetTextValue());
        field->SetFont(lingls::desktop::FieldFont(size));
    }
}

void LinGlsDlg::Calculate()
{
    lingls::desktop::WindowRunHost host(this, WxMemo1, WxMemo2, WxMemo3);
    lastRunText = host.InputText();
    run.Calculate(host);
}

void LinGlsDlg::OnClose(wxCloseEvent& /*event*/) { Destroy(); }

void LinGlsDlg::OnInfo(wxCommandEvent& /*event*/) { AppAbout about(this, 0); }

void LinGlsDlg::ShowExample(int number)
{
    SetFieldFonts();
    exampleText = lingls::ExampleText(number);
    lingls::desktop::SetFieldBytes(*WxMemo1, exampleText);
    lingls::desktop::SetFieldBytes(*WxMemo2, std::string());
    lingls::desktop::SetFieldBytes(*WxMemo3, std::string());
}

void LinGlsDlg::OnExample1(wxCommandEvent& /*event*/) { ShowExample(1); }
void LinGlsDlg::OnExample2(wxCommandEvent& /*event*/) { ShowExample(2); }
void LinGlsDlg::OnExample3(wxCommandEvent& /*event*/) { ShowExample(3); }
void LinGlsDlg::OnExample4(wxCommandEvent& /*event*/) { ShowExample(4); }

void LinGlsDlg::OnSolve(wxCommandEvent& /*event*/)
{
    lingls::desktop::WindowRunHost host(this, WxMemo1, WxMemo2, WxMemo3);
    lastRunText = host.InputText();
    run.Solve(host, [this] { SetFieldFonts(); });
}

void LinGlsDlg::OnClear(wxCommandEvent& /*event*/)
{
    SetFieldFonts();
    for (wxTextCtrl* field : {WxMemo1, WxMemo2, WxMemo3})
        lingls::desktop::SetFieldBytes(*field, std::string());
    // GTK frees part of a long text only in its idle work after this.
    CallAfter([] { lingls::desktop::ReturnFreedMemory(); });
}
