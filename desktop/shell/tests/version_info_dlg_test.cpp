// The About box as laid out: two different icons one above the other in the
// left column, the title, both credit lines and OK, nothing over anything
// else and everything inside the box; OK closes it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "desktop/shell/program_icons.h"
#include "desktop/shell/version_info_dlg.h"

namespace {

// Tells icon labels from text labels by their pixmap, which is null on a label that shows text.
std::vector<QLabel*> IconLabels(const QDialog& box)
{
    std::vector<QLabel*> icons;
    for (QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) icons.push_back(label);
    return icons;
}

// QPixmap has no comparison of its own, so the pixels are compared as images.
bool SamePicture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

TEST(VersionInfoDlgTest, TwoIconsInTheLeftColumnBesideTheTexts)
{
    CVersionInfoDlg box;
    box.show();
    std::vector<QLabel*> icons = IconLabels(box);
    ASSERT_EQ(icons.size(), 2u);
    // findChildren gives no order by position, so the icons are sorted from top to bottom before
    // being told apart.
    std::sort(icons.begin(), icons.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    const QRect upper = icons[0]->geometry(), lower = icons[1]->geometry();
    EXPECT_EQ(upper.x(), lower.x()) << "one column";
    // QRect's bottom is the last row inside it, so a greater top means the two share no row.
    EXPECT_GT(lower.top(), upper.bottom()) << "one below the other";
    EXPECT_TRUE(SamePicture(icons[0]->pixmap(), FaceIcon(32)));
    EXPECT_TRUE(SamePicture(icons[1]->pixmap(), DesktopIcon(32)));
    EXPECT_FALSE(SamePicture(icons[0]->pixmap(), icons[1]->pixmap()));

    QStringList texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (label->pixmap().isNull()) {
            texts << label->text();
            EXPECT_GT(label->x(), upper.right()) << label->text().toStdString() << ": right of the icons";
        }
    // The title and two credit lines; the button is no QLabel and is not counted.
    EXPECT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts.contains("Nibbleton"));

    // Geometry is relative to a widget's parent, so these checks suit widgets placed directly in
    // the box. A widget nested in another would be measured from the wrong origin.
    const QList<QWidget*> children = box.findChildren<QWidget*>();
    for (const QWidget* a : children) {
        EXPECT_TRUE(box.rect().contains(a->geometry())) << a->metaObject()->className();
        for (const QWidget* b : children) {
            if (a == b) continue;
            EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                << a->metaObject()->className() << " over " << b->metaObject()->className();
        }
    }
}

TEST(VersionInfoDlgTest, OkCloses)
{
    CVersionInfoDlg box;
    box.show();
    QPushButton* ok = box.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    // Being the default lets Enter press it.
    EXPECT_TRUE(ok->isDefault());
    // click() runs the connected slots before it returns, so the result can be read at once
    // without an event loop.
    ok->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

TEST(VersionInfoDlgTest, TheTrayIconIsTheFaceDimmedWhenNotActive)
{
    const QImage bright = ProgramIcon(true).pixmap(32).toImage();
    const QImage dim = ProgramIcon(false).pixmap(32).toImage();
    // The active icon must be the plain face, pixel for pixel; the veil may touch just the
    // inactive one.
    EXPECT_EQ(bright, FaceIcon(32).toImage());
    EXPECT_NE(bright, dim);
}

}  // namespace
