#include "measure/ui/result_panel.h"

#include "measure/result_judge.h"
#include "print/screen_picture.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

namespace lm::measure
{

namespace
{

constexpr int kTw = print::kTwipsPerPixel;
// The room a unit has after its value's box before the next box of the sheet begins (the boxes stand
// 240 twips apart), and the narrowest unit label.
constexpr int kUnitRoom = 240 / kTw - 2;
constexpr int kUnitMinWidth = 12;
// The smallest type a unit takes to fit its room, still read at a glance.
constexpr int kUnitMinPixels = 9;

const QVector<print::ScreenPlace>& places()
{
    static const QVector<print::ScreenPlace> table =
        print::ScreenPlaces_Load(QStringLiteral(":/screens/ResultForm.tsv"));
    return table;
}

QColor colourOf(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

void ResultLabelWidget::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    Q_EMIT hovered();
}

void ResultLabelWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Taken here: the picture under the label would put the hint back.
    event->accept();
    Q_EMIT hovered();
}

void ResultLabelWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT doubleClicked(event->modifiers());
}

ResultPanel::ResultPanel(QWidget* owner, QPoint picture1, QPoint picture3) : QObject(owner)
{
    Picture1_ = new QLabel(owner);
    Picture1_->setGeometry(picture1.x(), picture1.y(), 13350 / kTw, 6900 / kTw);
    Picture3_ = new QLabel(owner);
    Picture3_->setGeometry(picture3.x(), picture3.y(), 2550 / kTw, 1560 / kTw);
    for (QLabel* p : {Picture1_, Picture3_}) {
        p->setMouseTracking(true);
        p->installEventFilter(this);
    }
    for (int i = 0; i < 91; ++i) {
        QWidget* parent = i >= 67 && i <= 69 ? Picture3_ : Picture1_;
        auto* l = new ResultLabelWidget(parent);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMouseTracking(true);
        connect(l, &ResultLabelWidget::hovered, this, [this, i] { Q_EMIT hovered(i); });
        connect(l, &ResultLabelWidget::doubleClicked, this,
                [this, i](Qt::KeyboardModifiers m) { Q_EMIT doubleClicked(i, m); });
        Label1_[size_t(i)] = l;
    }
    for (int i = 0; i < 26; ++i)
        Label3_[size_t(i)] = new QLabel(Picture1_);
    const char* pm[3] = {"粒子状物質（ＰＭ）", "m", "-1"};
    for (int i = 0; i < 3; ++i) {
        Label4_[size_t(i)] = new QLabel(QString::fromUtf8(pm[i]), Picture1_);
        Label4_[size_t(i)]->hide();
    }
}

bool ResultPanel::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Picture1_ || watched == Picture3_) && event->type() == QEvent::MouseMove)
        Q_EMIT pictureHovered();
    return QObject::eventFilter(watched, event);
}

void ResultPanel::show(const ResultState& s)
{
    Picture1_->setPixmap(QPixmap(s.layout.layoutFile));
    Picture3_->setVisible(s.layout.smokeShown);
    if (s.layout.smokeShown)
        Picture3_->setPixmap(QPixmap(s.layout.smokeFile));
    const bool pm = Result_PmShown(s.layout.layoutName, s.kensa.オパシ計測);
    for (QLabel* l : Label4_)
        l->setVisible(pm);
    place(s);
    bind(s.view);
}

void ResultPanel::place(const ResultState& s)
{
    const QChar area = Result_PlaceArea(s.layout.layoutName);
    area_ = area;
    const QChar smoke = Result_SmokePlaceArea(s.kensa.オパシ計測);
    for (int i = 0; i < 91; ++i) {
        const bool inSmoke = i >= 67 && i <= 69;
        const print::ScreenPlace* p = nullptr;
        for (const print::ScreenPlace& q : places())
            if (q.control == QStringLiteral("Label1") && q.index == i && q.area == (inSmoke ? smoke : area))
                p = &q;
        if (p)
            Label1_[size_t(i)]->setGeometry(p->left / kTw, p->top / kTw, p->width / kTw, p->height / kTw);
        baseWidth_[size_t(i)] = Label1_[size_t(i)]->width();
        baseLeft_[size_t(i)] = Label1_[size_t(i)]->x();
    }
    placeMarks();
    const QRect smokeAvg = Label1_[58]->geometry();
    Label4_[1]->setGeometry(smokeAvg.right() + 4, smokeAvg.top(), 12, smokeAvg.height());
    Label4_[2]->setGeometry(smokeAvg.right() + 14, smokeAvg.top() - 6, 16, smokeAvg.height());
    Label4_[0]->setGeometry(smokeAvg.left() - 40, smokeAvg.bottom() + 2, 120, 16);
}

void ResultPanel::placeMarks()
{
    // Marks beside their values: wet rollers beside the ratios, over-scale beside the intensities.
    const int markOf[9] = {25, 65, 66, 13, 19, 35, 36, 37, 38};
    for (int m = 0; m < 9; ++m) {
        const QRect r = Label1_[size_t(markOf[m])]->geometry();
        Label1_[size_t(82 + m)]->setGeometry(r.right() + 30, r.top(), 28, r.height());
    }
}

QRect ResultPanel::unitBeside(int valueIndex, const ResultView& v, QLabel* unit)
{
    // The unit follows its value's frame on the sheet, in the room before the next frame of the row; a
    // unit wider than that room (N/㎏) takes a smaller, then narrower type of its own. The value keeps its
    // box and its type.
    ResultLabelWidget* value = Label1_[size_t(valueIndex)];
    const ResultLabel& m = v.Label1[size_t(valueIndex)];
    const int ownLeft = m.left >= 0 ? m.left / kTw : baseLeft_[size_t(valueIndex)];
    value->move(ownLeft, value->y());
    const print::ScreenPlace* p = nullptr;
    for (const print::ScreenPlace& q : places())
        if (q.control == QStringLiteral("Label1") && q.index == valueIndex && q.area == area_)
            p = &q;
    QRect room = p ? print::ScreenPicture_Beside(places(), *p, Picture1_->width())
                   : QRect(value->geometry().right() + 3, value->y(), kUnitRoom, value->height());
    // A value wider than its place (a five-digit force) pushes its unit on.
    room.setLeft(std::max(room.left(), value->geometry().right() + 2));
    unit->setFont(
        print::ScreenPicture_FitType(Picture1_->font(), unit->text(), room.width(), kUnitMinPixels));
    const int unitWidth =
        std::min(std::max(unit->fontMetrics().horizontalAdvance(unit->text()), kUnitMinWidth), room.width());
    return QRect(room.left(), value->y(), std::max(unitWidth, 1), value->height());
}

void ResultPanel::bind(const ResultView& v)
{
    for (int i = 0; i < 91; ++i) {
        const ResultLabel& m = v.Label1[size_t(i)];
        ResultLabelWidget* w = Label1_[size_t(i)];
        w->setText(m.caption);
        w->setFont(Picture1_->font());
        // A value wider than its place (a five-digit force or weight) widens the label to the right,
        // where its unit follows, so that no digit is cut off.
        const int needed = w->fontMetrics().horizontalAdvance(m.caption) + 2 * w->margin() + 2;
        w->resize(std::max(baseWidth_[size_t(i)], needed), w->height());
        w->setVisible(m.visible);
        if (m.left >= 0 || m.top >= 0)
            w->move(m.left >= 0 ? m.left / kTw : w->x(), m.top >= 0 ? m.top / kTw : w->y());
        QString style = QStringLiteral("color:%1;").arg(colourOf(m.foreColor).name());
        style += m.opaque ? QStringLiteral("background:%1;").arg(colourOf(m.backColor).name())
                          : QStringLiteral("background:transparent;");
        w->setStyleSheet(style);
    }
    placeMarks();
    for (int i = 0; i < 26; ++i) {
        const ResultLabel& m = v.Label3[size_t(i)];
        QLabel* w = Label3_[size_t(i)];
        w->setText(m.caption);
        w->setFont(Picture1_->font());
        const int unitWidth = std::max(w->fontMetrics().horizontalAdvance(m.caption) + 2, kUnitMinWidth);
        if (m.left >= 0 || m.top >= 0) {
            const QRect r = Label1_[size_t(kUnitLabelOf[size_t(i)])]->geometry();
            w->setGeometry(m.left >= 0 ? m.left / kTw : r.right() + 3, m.top >= 0 ? m.top / kTw : r.top(),
                           unitWidth, r.height());
        } else {
            w->setGeometry(unitBeside(kUnitLabelOf[size_t(i)], v, w));
        }
        w->setVisible(m.visible);
    }
}

} // namespace lm::measure
