// Modal dialogs built from templates, and the exchange of data between a
// dialog's fields and its controls.
#pragma once

#include "toolkit/wnd.h"

#include <string>

namespace tavro::tk {

class CDialog;

// One exchange: out of the controls into the fields (saving) or back.
class CDataExchange {
  public:
    CDataExchange(CDialog& dialog, bool saveAndValidate);

    // The control with this id, remembered for the checks that follow it.
    QWidget* PrepareCtrl(int id);
    QWidget* LastControl() const { return lastControl_; }
    // Stops the exchange: the dialog's UpdateData returns false.
    [[noreturn]] void Fail();

    const bool m_bSaveAndValidate;
    CDialog& m_dialog;

  private:
    QWidget* lastControl_ = nullptr;
};

// The radio group that starts at firstId, up to the next control that starts
// a group: the position of the checked button, or -1 when none is checked.
void DDX_Radio(CDataExchange* exchange, int firstId, int& value);
// The text of an edit box, as Windows-1252.
void DDX_Text(CDataExchange* exchange, int id, std::string& value);
// Limits the last edit box exchanged; a longer text is refused.
void DDV_MaxChars(CDataExchange* exchange, const std::string& value, int maxChars);

class CDialog : public CWnd {
  public:
    // The dialog of template templateId of the application's module. Without
    // a parent the application's main window owns it, unless it is that
    // window itself.
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window and its controls, runs OnInitDialog, then runs the
    // dialog until EndDialog; returns EndDialog's result, or -1 when the
    // template is missing. A resource error raised during OnInitDialog
    // leaves here after the window is gone.
    int DoModal();
    void EndDialog(int result);

    // True: controls into fields; false: fields into controls. Returns false
    // when a check refused a value.
    bool UpdateData(bool saveAndValidate = true);

  protected:
    // Exchanges the fields into the new controls. Returning true puts the
    // focus on the first control with a tab stop.
    virtual bool OnInitDialog();
    // Enter: reads the controls back and ends with IDOK.
    virtual void OnOK();
    // Escape and Close: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* exchange);

    // A control's notification; returns whether it was handled. The default
    // turns the IDOK and IDCANCEL buttons into OnOK and OnCancel.
    virtual bool OnCommand(int id, int notification);
    // A system command from the window menu or the title bar.
    virtual void OnSysCommand(UINT id, long param);
    // Paints what is not a control.
    virtual void OnPaint();
    // A left click on the dialog outside its controls, in client coordinates.
    virtual void OnLButtonDown(QPoint point);

  private:
    friend class DialogWindow;
    [[nodiscard]] QWidget* OwnerWidget() const;

    int templateId_;
    CWnd* parent_;
};

} // namespace tavro::tk
