/*
 * Lets the user pick a layout file for whichever panel opened the overlay. open() remembers the
 * panel and lists the files for its "Tag" prefix; SSCommand0_Click() writes the choice into the
 * panel's caption and hides the overlay again. The shown signal brackets each such use.
 */
#include "setup/ui/LayoutPicker.h"

#include "base/config_paths.h"
#include "settings/paths.h"
#include "setup/ui/setup_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lm::setup
{

QPushButton* layoutPanel(QWidget* parent, const QString& name, const QString& prefix)
{
    auto* p = new QPushButton(QStringLiteral("様式を指定して下さい！"), parent);
    p->setObjectName(name);
    // open() reads this property as the file prefix, so the name "Tag" must be the same in both
    // places.
    p->setProperty("Tag", prefix);
    p->setToolTip(QStringLiteral("クリックすると選択可能なファイル一覧が表示されます"));
    return p;
}

LayoutPicker::LayoutPicker(QWidget* screen) : QFrame(screen)
{
    setObjectName(QStringLiteral("Picture0"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    SSPanel0 = new QLabel(QStringLiteral("Posファイルを指定して下さい"), this);
    SSPanel0->setObjectName(QStringLiteral("SSPanel0"));
    v->addWidget(SSPanel0);
    auto* h = new QHBoxLayout;
    File0 = new QListWidget(this);
    File0->setObjectName(QStringLiteral("File0"));
    h->addWidget(File0, 1);
    const char16_t* captions[2] = {u"決定", u"戻る"};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        SSCommand0[size_t(i)] =
            commandButton(this, QStringLiteral("SSCommand0"), i, QString::fromUtf16(captions[i]));
        buttons->addWidget(SSCommand0[size_t(i)]);
        connect(SSCommand0[size_t(i)], &QPushButton::clicked, this, [this, i] { SSCommand0_Click(i); });
    }
    h->addLayout(buttons);
    v->addLayout(h);
    hide();
}

void LayoutPicker::open(QPushButton* panel, const QString& word)
{
    panel_ = panel;
    SSPanel0->setText(word + QStringLiteral("用ファイルを指定して下さい"));
    File0->clear();
    // The list was cleared first and is read anew at each opening, so it follows the folder's
    // present content.
    File0->addItems(
        LayoutFiles_List(cfgpath::toLocal(settings::paths().PosDir), panel->property("Tag").toString()));
    // The list is as tall as its files (15 pixels a row), the overlay centred on the screen.
    File0->setFixedHeight(File0->count() * 15 + 6);
    // The size must be settled before the move, because the centring uses the new width and
    // height.
    adjustSize();
    if (QWidget* screen = parentWidget())
        move((screen->width() - width()) / 2, (screen->height() - height()) / 2);
    raise();
    show();
    File0->setFocus();
    Q_EMIT shown(true);
}

void LayoutPicker::SSCommand0_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    // 決定 without a current row changes nothing and sends no chosen signal, but still closes the
    // overlay.
    if (index == 0 && File0->currentItem() && panel_) {
        panel_->setText(File0->currentItem()->text());
        Q_EMIT chosen(panel_);
    }
    hide();
    // Sent for both buttons, so the screen is told of the closing after 戻る too.
    Q_EMIT shown(false);
}

} // namespace lm::setup
