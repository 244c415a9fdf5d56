#include "desktop/shell/version_info_dlg.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "desktop/shell/program_icons.h"

namespace {

constexpr int kIconSize = 32;

// The box is laid out in dialog units: a quarter of the font's average
// character width across, an eighth of its height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        m_nWidth = std::max(1, metrics.horizontalAdvance(letters) / static_cast<int>(letters.size()));
        m_nHeight = std::max(1, metrics.height());
    }
    int X(int units) const { return units * m_nWidth / 4; }
    int Y(int units) const { return units * m_nHeight / 8; }

private:
    int m_nWidth = 1;
    int m_nHeight = 1;
};

QLabel* IconAt(QWidget* parent, const QPixmap& picture, QPoint at)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(picture);
    icon->setGeometry(QRect(at, picture.size()));
    return icon;
}

// A line of text at `at`, as wide as it needs to be.
QLabel* TextAt(QWidget* parent, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

}  // namespace

CVersionInfoDlg::CVersionInfoDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報");
    setFont(QFont("ＭＳ Ｐゴシック", 9));
    const DialogUnits du(font());
    // Each credit line stands level with the middle of its icon.
    const int lineShift = (kIconSize - fontMetrics().height()) / 2;
    IconAt(this, FaceIcon(kIconSize), {du.X(13), du.Y(22)});
    TextAt(this, "Nibbleton", {du.X(37), du.Y(7)});
    TextAt(this, "デスクトップをお散歩するハムスター", {du.X(37), du.Y(22) + lineShift});
    IconAt(this, DesktopIcon(kIconSize), {du.X(13), du.Y(54)});
    TextAt(this, "Cozumo のハムスターたちと一緒に", {du.X(37), du.Y(54) + lineShift});
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setGeometry(du.X(208), du.Y(6), du.X(32), du.Y(14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box's own size, but never cutting off what it holds.
    QRect all(0, 0, du.X(247), du.Y(83));
    for (const QWidget* child : findChildren<QWidget*>()) all |= child->geometry().adjusted(0, 0, du.X(7), du.Y(7));
    setFixedSize(all.size());
}
