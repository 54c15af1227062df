#include "controls/CustomMsgBoxForm.h"

#include "controls/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace lm
{
namespace
{

// Design geometry of the box, in twips.
constexpr int kButtonWidth = 1500;
constexpr int kButtonHeight = 390;
constexpr int kButtonGap = 120;
constexpr int kDesignButtonTop = 945;
constexpr int kDesignClientHeight = 1500;
constexpr int kLabelLeft = 1080;
constexpr int kLabelTop = 210;
constexpr int kIconPos = 210;
constexpr int kIconSize = 525;
// Title bar and frame: the outer height against which the button row is placed.
constexpr int kFrameHeight = 405;
constexpr int kButtonBottomOffset = 960;
constexpr double kFontPoints = 11.25;

// Icon value → picture index (critical, question, exclamation, information), -1 for none.
int pictureFor(int style)
{
    switch (style) {
    case IconCritical:
        return 0;
    case IconQuestion:
        return 1;
    case IconExclamation:
        return 2;
    case IconInformation:
        return 3;
    default:
        return -1;
    }
}

} // namespace

CustomMsgButtonSet customMsgButtonSet(int buttons)
{
    const QString ok = QStringLiteral("OK"), cancel = QStringLiteral("キャンセル");
    const QString yes = QStringLiteral("はい(Y)"), no = QStringLiteral("いいえ(N)");
    switch (buttons) {
    case 0:
        return {{ok}, {QStringLiteral("1")}, -1};
    case 1:
        return {{ok, cancel}, {QStringLiteral("1"), QStringLiteral("2")}, 1};
    case 3:
        return {{yes, no, cancel}, {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("2")}, 2};
    case 4:
        return {{yes, no}, {QStringLiteral("6"), QStringLiteral("7")}, 1};
    default:
        return {{cancel}, {QStringLiteral("2")}, 0};
    }
}

CustomMsgLayout customMsgLayout(int buttonCount, int lineBreaks, double fontPoints, int labelWidth)
{
    const int n = std::clamp(buttonCount, 1, 3);
    const int N = kButtonWidth, gap = kButtonGap;
    CustomMsgLayout l;
    // Each line beyond the first adds ten twips per point of the font.
    l.height = kDesignClientHeight + kFrameHeight + qRound(fontPoints * 10 * lineBreaks);
    const int byButtons = (N + gap) * (n - 1) + 1500;
    const int byLabel = labelWidth + kLabelLeft + 225;
    l.width = byButtons > byLabel ? byButtons : byLabel;
    const int c = l.width / 2;
    switch (n) {
    case 1:
        l.buttonLeft = {c - N / 2, 0, 0};
        break;
    case 2:
        l.buttonLeft = {c - (N + gap / 2), c + gap / 2, 0};
        break;
    default:
        l.buttonLeft = {c - (gap + N + N / 2), c - N / 2, c + gap + N / 2};
        break;
    }
    l.buttonTop = l.height - kButtonBottomOffset;
    return l;
}

CustomMsgBoxForm::CustomMsgBoxForm(const MessageRequest& params, QWidget* parent)
    : QDialog(parent), params_(params)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("IPAexGothic"));
    f.setPointSizeF(kFontPoints);
    setFont(f);
    const QStyle::StandardPixmap icons[4] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion,
                                             QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation};
    for (int i = 0; i < 4; ++i) {
        Picture1[i] = new QLabel(this);
        Twips_Place({{Picture1[i], kIconPos, kIconPos, kIconSize, kIconSize}});
        Picture1[i]->setPixmap(style()->standardIcon(icons[i]).pixmap(Twips_ToPixels(kIconSize)));
        Picture1[i]->setVisible(false);
    }
    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);
    Twips_Move(Label1, kLabelLeft, kLabelTop);
    for (int i = 0; i < 3; ++i) {
        SSCommand1[i] = new QPushButton(this);
        SSCommand1[i]->setAutoDefault(false);
        SSCommand1[i]->installEventFilter(this);
        connect(SSCommand1[i], &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Form_Load();
}

int CustomMsgBoxForm::run()
{
    exec();
    Timer1->stop();
    return cmbResult_;
}

void CustomMsgBoxForm::Form_Load()
{
    const int picture = pictureFor(params_.icon);
    if (picture >= 0)
        Picture1[picture]->setVisible(true);
    setButtons();
    setWindowTitle(params_.title);
    Label1->setText(QString(params_.text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Label1->adjustSize();
    const int lineBreaks = int(params_.text.count(QLatin1String("\r\n")));
    placeControls(customMsgLayout(buttonCount_, lineBreaks, kFontPoints, Twips_Of(Label1).width()));
}

// Buttons of the set, with the caller's captions in place of the set's when given.
void CustomMsgBoxForm::setButtons()
{
    const CustomMsgButtonSet set = customMsgButtonSet(params_.buttons);
    buttonCount_ = int(set.captions.size());
    for (int i = 0; i < 3; ++i) {
        const bool used = i < buttonCount_;
        QString caption = used ? set.captions[i] : QString();
        if (used && !params_.captions.isEmpty())
            caption = params_.captions.value(i);
        SSCommand1[i]->setText(caption);
        SSCommand1[i]->setProperty("Tag", used ? set.tags[i] : QString());
        SSCommand1[i]->setEnabled(used);
        SSCommand1[i]->setVisible(used);
        cancelRole_[i] = i == set.cancelButton;
    }
    // Tab order follows the button order, so the first button takes the focus.
    setTabOrder(SSCommand1[0], SSCommand1[1]);
    setTabOrder(SSCommand1[1], SSCommand1[2]);
}

void CustomMsgBoxForm::placeControls(const CustomMsgLayout& layout)
{
    setFixedSize(Twips_ToPixels(layout.width), Twips_ToPixels(layout.height - kFrameHeight));
    for (int i = 0; i < 3; ++i)
        Twips_Place({{SSCommand1[i], layout.buttonLeft[i], layout.buttonTop, kButtonWidth, kButtonHeight}});
    if (params_.centreX >= 0 && params_.centreY >= 0)
        move(Twips_ToPixels(params_.centreX - layout.width / 2),
             Twips_ToPixels(params_.centreY - layout.height / 2));
    static_assert(kDesignButtonTop == kDesignClientHeight + kFrameHeight - kButtonBottomOffset);
}

void CustomMsgBoxForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    activationFromShow_ = true;
    Form_Activate();
}

void CustomMsgBoxForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // The first activation after showing was handled by the show itself.
    if (activationFromShow_)
        activationFromShow_ = false;
    else
        Form_Activate();
}

void CustomMsgBoxForm::Form_Activate()
{
    prompter().beep(params_.icon == IconQuestion ? 4 : params_.icon);
    // An hourglass left by the caller gives way to the normal pointer while the user answers.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    SSCommand1[0]->setFocus();
    cmbResult_ = 2;
    if (params_.released)
        Timer1->start();
}

void CustomMsgBoxForm::SSCommand1_Click(int index)
{
    cmbResult_ = SSCommand1[index]->property("Tag").toString().toInt();
    Timer1->stop();
    done(cmbResult_);
}

void CustomMsgBoxForm::SSCommand1_KeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return;
    for (int i = 0; i < buttonCount_; ++i) {
        if (cancelRole_[i]) {
            SSCommand1[i]->click();
            return;
        }
    }
}

void CustomMsgBoxForm::keyPressEvent(QKeyEvent* e)
{
    // Esc presses the cancel-role button (none in the OK-only set) instead of closing the box.
    if (e->key() == Qt::Key_Escape) {
        SSCommand1_KeyDown(e->key());
        return;
    }
    // Enter answers with the button that has the focus (the first one when the box opens).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        const auto focused = std::find(SSCommand1.begin(), SSCommand1.end(), focusWidget());
        QPushButton* button = focused != SSCommand1.end() ? *focused : SSCommand1[0];
        if (button->isVisible() && button->isEnabled())
            button->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool CustomMsgBoxForm::eventFilter(QObject* watched, QEvent* e)
{
    const auto it = std::find(SSCommand1.begin(), SSCommand1.end(), watched);
    if (it == SSCommand1.end())
        return QDialog::eventFilter(watched, e);
    QPushButton* button = *it;
    auto& saved = unfocusedPalette_[it - SSCommand1.begin()];
    // Focus can arrive twice (set by the box, then again on activation): keep the first colour.
    if (e->type() == QEvent::FocusIn && !saved) {
        saved = button->palette();
        QPalette focused = *saved;
        focused.setColor(QPalette::Button, QColor(0, 255, 255));
        button->setPalette(focused);
    } else if (e->type() == QEvent::FocusOut && saved) {
        button->setPalette(*saved);
        saved.reset();
    }
    return QDialog::eventFilter(watched, e);
}

void CustomMsgBoxForm::Timer1_Timer()
{
    // Nobody else holds the database any more: retry as if the user had pressed the first button.
    if (params_.released && params_.released())
        SSCommand1[0]->click();
}

} // namespace lm
