#include "desktop/shell/version_info_dlg.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// The program's face: a round hamster head, drawn once.
QPixmap FaceIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter paint(&pixmap);
    paint.setRenderHint(QPainter::Antialiasing);
    const double s = size / 32.0;
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(230, 160, 90));
    paint.drawEllipse(QRectF(3 * s, 2 * s, 9 * s, 9 * s));
    paint.drawEllipse(QRectF(20 * s, 2 * s, 9 * s, 9 * s));
    paint.drawEllipse(QRectF(3 * s, 6 * s, 26 * s, 23 * s));
    paint.setBrush(QColor(250, 235, 215));
    paint.drawEllipse(QRectF(9 * s, 16 * s, 14 * s, 11 * s));
    paint.setBrush(QColor(40, 25, 20));
    paint.drawEllipse(QRectF(10 * s, 13 * s, 3.5 * s, 3.5 * s));
    paint.drawEllipse(QRectF(18.5 * s, 13 * s, 3.5 * s, 3.5 * s));
    paint.setBrush(QColor(240, 130, 150));
    paint.drawEllipse(QRectF(14.5 * s, 18 * s, 3 * s, 2.2 * s));
    return pixmap;
}

}  // namespace

QIcon ProgramIcon(bool active)
{
    QPixmap face = FaceIcon(32);
    if (!active) {
        QPainter dim(&face);
        dim.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        dim.fillRect(face.rect(), QColor(255, 255, 255, 90));
    }
    return QIcon(face);
}

CVersionInfoDlg::CVersionInfoDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報");
    setFont(QFont("ＭＳ Ｐゴシック", 9));
    auto* layout = new QGridLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(FaceIcon(32));
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel("Nibbleton", this), 0, 1);
    layout->addWidget(new QLabel("デスクトップをお散歩するハムスター", this), 1, 1);
    layout->addWidget(new QLabel("Cozumo のハムスターたちと一緒に", this), 2, 1);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, 2, Qt::AlignTop);
}
