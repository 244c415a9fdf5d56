#include "game/dialogs/send_choice_dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "game/controls/screen_place.h"
#include "platform/core/messages.h"
#include "platform/qt/modal_scope.h"

CSendChoiceDlg::CSendChoiceDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(platform::kMessageCaption.data(), static_cast<int>(platform::kMessageCaption.size())));
  QFont font(QStringLiteral("標楷體"));
  font.setPointSize(10);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  m_pFoster = new QRadioButton(QStringLiteral("送給養父母"), this);
  m_pSave = new QRadioButton(QStringLiteral("儲存"), this);
  auto* group = new QButtonGroup(this);
  group->addButton(m_pFoster, 0);
  group->addButton(m_pSave, 1);
  m_pFoster->setChecked(true);
  layout->addWidget(m_pFoster);
  layout->addWidget(m_pSave);
  // The dialog's own captions, whatever language Qt's stock buttons speak.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Where the message boxes before and after it stand, not half over the
  // panel's edge.
  adjustSize();
  CentreOnScreen(*this);
}

void CSendChoiceDlg::done(int result) {
  if (result == QDialog::Accepted) m_nChoice = m_pSave->isChecked() ? 1 : 0;
  QDialog::done(result);
}

std::optional<GiveAwayChoice> AskSendChoice(QWidget* parent) {
  platform::MessageBoxOpenScope open;
  CSendChoiceDlg dialog(parent);
  if (platform::ModalScope::Exec(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.m_nChoice == 1 ? GiveAwayChoice::SaveToFile : GiveAwayChoice::Foster;
}
