#include "recordbook/ui/book_widgets.h"

#include "base/config_paths.h"
#include "controls/Preview.h"
#include "controls/button_focus.h"
#include "settings/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace lm::recordbook
{

QGroupBox* bookFrame(const QString& caption)
{
    auto* box = new QGroupBox(caption);
    new QHBoxLayout(box);
    return box;
}

void CheckBoxes_Build(std::array<QCheckBox*, 13>& boxes, const std::array<QString, 5>& captions,
                      QWidget* owner, const std::function<void(int)>& click)
{
    for (int i = 0; i < 13; ++i) {
        const QString caption = i < 8 ? (i % 2 == 0 ? QStringLiteral("左タイヤ") : QStringLiteral("右タイヤ"))
                                      : captions[size_t(i - 8)];
        boxes[size_t(i)] = new QCheckBox(caption);
        boxes[size_t(i)]->setObjectName(QStringLiteral("SSCheck1_%1").arg(i));
        QObject::connect(boxes[size_t(i)], &QCheckBox::clicked, owner, [click, i] { click(i); });
    }
}

QGroupBox* LockFrame_Build(std::array<QPushButton*, 6>& panels, const std::array<QCheckBox*, 13>& boxes,
                           const std::function<void(int)>& click)
{
    static const char* const kPanelCaptions[6] = {" 主前々ロック ", " 主前後ロック ", " 主後前ロック ",
                                                  " 主後々ロック ", " 駐車ロック ",   " 分離ロック "};
    auto* frame = new QGroupBox(QStringLiteral("ブレーキ計測結果"));
    frame->setToolTip(QStringLiteral("ブレーキ計測においてロックしたタイヤにチェックマークを付けて下さい"));
    auto* grid = new QGridLayout(frame);
    for (int p = 0; p < 6; ++p) {
        QPushButton* panel = new QPushButton(QString::fromUtf8(kPanelCaptions[p]));
        panels[size_t(p)] = panel;
        panel->setObjectName(QStringLiteral("SSPanel2_%1").arg(p));
        panel->setFlat(true);
        QObject::connect(panel, &QPushButton::clicked, frame, [click, p] { click(p); });
        if (p < 4) {
            grid->addWidget(panel, 0, p);
            grid->addWidget(boxes[size_t(2 * p)], 1, p);
            grid->addWidget(boxes[size_t(2 * p + 1)], 2, p);
        } else {
            grid->addWidget(panel, p - 1, 0);
            grid->addWidget(boxes[size_t(p + 4)], p - 1, 1, 1, 3);
        }
    }
    return frame;
}

QGroupBox* OtherFrame_Build(QLineEdit*& text)
{
    QGroupBox* frame = bookFrame(QStringLiteral("その他"));
    text = new QLineEdit;
    text->setObjectName(QStringLiteral("imText2"));
    text->setMaxLength(30);
    frame->layout()->addWidget(text);
    return frame;
}

QHBoxLayout* CommandRow_Build(QPushButton** buttons, int count, const char* const* captions, int inFrame,
                              QWidget* owner, const std::function<void(int)>& click)
{
    auto* row = new QHBoxLayout;
    // The command button holding the focus shows it in cyan.
    auto* focusColour = new ButtonFocusColour(owner);
    for (int i = 0; i < count; ++i) {
        if (!buttons[i])
            buttons[i] = new QPushButton(QString::fromUtf8(captions[i]));
        buttons[i]->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        if (i != inFrame)
            row->addWidget(buttons[i]);
        QObject::connect(buttons[i], &QPushButton::clicked, owner, [click, i] { click(i); });
        focusColour->watch(buttons[i]);
    }
    buttons[0]->setToolTip(QStringLiteral("記録簿の印字を行ないます。"));
    buttons[1]->setToolTip(QStringLiteral("記録簿印字処理を中断します。"));
    return row;
}

QPoint Window_CentredPos(const QRect& over, const QSize& size, const QRect& room)
{
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    return at;
}

void BookPreview_Show(Preview& preview, int vpos)
{
    preview.PreviewType = 1;
    preview.setFormWidth(14080);
    preview.setFormHeight(10400);
    preview.setZoom(80);
    preview.setPreviewVpos(vpos);
    // The preview has no parent window: it opens over the window the clerk works in, centred on it,
    // rather than wherever the desktop puts a new window.
    if (const QWidget* main = QApplication::activeWindow(); main && main != &preview && main->screen())
        preview.move(Window_CentredPos(main->frameGeometry(), preview.frameGeometry().size(),
                                       main->screen()->availableGeometry()));
    preview.show();
    preview.raise();
}

void CommandPictures_Set(QPushButton** buttons)
{
    static const char* const kPictures[3] = {"印刷.gif", "中断.gif", "印刷ﾌﾟﾚﾋﾞｭｰ.gif"};
    for (int i = 0; i < 3; ++i) {
        const QString file = cfgpath::join(settings::paths().BmpDir, QString::fromUtf8(kPictures[i]));
        if (QFileInfo::exists(file))
            buttons[i]->setIcon(QIcon(file));
    }
}

} // namespace lm::recordbook
