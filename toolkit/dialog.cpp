#include "toolkit/dialog.h"

#include "toolkit/app.h"
#include "toolkit/cp1252.h"
#include "toolkit/dialog_window.h"

#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace tavro::tk {
namespace {

// Thrown by CDataExchange::Fail, caught by UpdateData.
struct ExchangeFailed {};

// A radio button of an automatic group can be unchecked only by lifting the
// group's rule for a moment.
void Uncheck(QRadioButton* radio) {
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

// The dialog's window for as long as DoModal runs, also when it is left by
// an exception.
class ModalWindowScope {
  public:
    ModalWindowScope(QPointer<QWidget>& handle, QWidget* window) : handle_(handle) {
        handle_ = window;
    }
    ~ModalWindowScope() { handle_ = nullptr; }
    ModalWindowScope(const ModalWindowScope&) = delete;
    ModalWindowScope& operator=(const ModalWindowScope&) = delete;

  private:
    QPointer<QWidget>& handle_;
};

} // namespace

// Closing a window uncovers its owner, which then paints itself anew as a
// whole, as the Windows dialog manager has it do.
void ReturnToOwner(QWidget* owner) {
    if (owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
        owner->update();
    }
}

CDataExchange::CDataExchange(CDialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_dialog(dialog) {}

QWidget* CDataExchange::PrepareCtrl(int id) {
    const DialogWindow* window = DialogWindow::Of(m_dialog.GetSafeHwnd());
    lastControl_ = window != nullptr ? window->ControlWidget(id) : nullptr;
    return lastControl_;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && lastControl_ != nullptr) {
        lastControl_->setFocus(Qt::OtherFocusReason);
    }
    throw ExchangeFailed();
}

void DDX_Radio(CDataExchange* exchange, int firstId, int& value) {
    exchange->PrepareCtrl(firstId);
    const DialogWindow* window = DialogWindow::Of(exchange->m_dialog.GetSafeHwnd());
    const std::vector<QRadioButton*> group =
        window != nullptr ? window->RadioGroup(firstId) : std::vector<QRadioButton*>{};
    if (exchange->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t position = 0; position < group.size(); ++position) {
            if (group[position]->isChecked()) {
                value = static_cast<int>(position);
            }
        }
        return;
    }
    for (std::size_t position = 0; position < group.size(); ++position) {
        if (static_cast<int>(position) == value) {
            group[position]->setChecked(true);
        } else {
            Uncheck(group[position]);
        }
    }
}

void DDX_Text(CDataExchange* exchange, int id, std::string& value) {
    auto* edit = dynamic_cast<QLineEdit*>(exchange->PrepareCtrl(id));
    if (edit == nullptr) {
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        value = EncodeCp1252(edit->text());
    } else {
        edit->setText(DecodeCp1252(value));
    }
}

void DDV_MaxChars(CDataExchange* exchange, const std::string& value, int maxChars) {
    if (exchange->m_bSaveAndValidate) {
        if (value.size() > static_cast<std::size_t>(maxChars)) {
            exchange->Fail();
        }
        return;
    }
    if (auto* edit = dynamic_cast<QLineEdit*>(exchange->LastControl())) {
        edit->setMaxLength(maxChars);
    }
}

CDialog::CDialog(int templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog() = default;

QWidget* CDialog::OwnerWidget() const {
    if (parent_ != nullptr) {
        return parent_->GetSafeHwnd();
    }
    const CWinApp* application = AfxGetApp();
    CWnd* mainWindow = application != nullptr ? application->m_pMainWnd : nullptr;
    return mainWindow != this && mainWindow != nullptr ? mainWindow->GetSafeHwnd() : nullptr;
}

int CDialog::DoModal() {
    const HINSTANCE module = AfxGetResourceHandle();
    const DialogTemplate* dialogTemplate =
        module != nullptr ? module->FindDialog(templateId_) : nullptr;
    if (dialogTemplate == nullptr) {
        return -1;
    }
    QWidget* owner = OwnerWidget();
    DialogWindow window(*this, *dialogTemplate, owner);
    const ModalWindowScope scope(m_hWnd, &window);
    if (OnInitDialog()) {
        window.FocusFirstTabStop();
    }
    const int result = window.RunModal();
    ReturnToOwner(owner);
    return result;
}

void CDialog::EndDialog(int result) {
    if (auto* window = DialogWindow::Of(m_hWnd)) {
        window->done(result);
    }
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(*this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const ExchangeFailed&) {
        return false;
    }
    return true;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnCommand(int id, int notification) {
    if (notification != BN_CLICKED) {
        return false;
    }
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnSysCommand(UINT id, long) {
    QWidget* window = GetSafeHwnd();
    if (window == nullptr) {
        return;
    }
    switch (id & 0xFFF0) {
    case SC_CLOSE:
        OnCommand(IDCANCEL, BN_CLICKED);
        break;
    case SC_MINIMIZE:
        window->showMinimized();
        break;
    case SC_RESTORE:
        window->showNormal();
        break;
    default:
        break;
    }
}

void CDialog::OnPaint() {}

void CDialog::OnLButtonDown(QPoint) {}

} // namespace tavro::tk
