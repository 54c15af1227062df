// The set-pattern screen's hotspots over the record-book pictures and the marks given to them.
#include "masters/ui/SetMstForm.h"

#include "lmstool/ui/style_picture.h"
#include "masters/ui/set_mst_form_parts.h"

#include "lmstool/ui/ItemPopup.h"
#include "settings/prtinit_settings.h"

#include <QLabel>
#include <QScrollArea>

namespace lm::masters
{

// spots_ and snap_.yellow are parallel lists, one label and one flag per hotspot, so both are
// emptied together; hotspot checks its index against the first and selected against the second.
void SetMstForm::clearHotspots()
{
    for (auto& group : spots_) {
        qDeleteAll(group);
        group.clear();
    }
    for (auto& y : snap_.yellow)
        y.clear();
}

void SetMstForm::showPictures()
{
    std::array<QPixmap, 4> drawn;
    for (int i = 0; i < 4; ++i) {
        const QString& file = snap_.style.pictures[size_t(i)];
        drawn[size_t(i)] = file.isEmpty() ? QPixmap() : QPixmap(file);
    }
    // Each tab's pictures at the scale at which its page shows them whole: the acceptance picture above its
    // select-all button, the inspections' frames side by side, each with its title and button.
    const QSize room = StylePicture_PageRoom(SSTab1);
    const int button = SSCommand2[0]->sizeHint().height() + 12;
    pictureScale_[0] = StylePicture_Scale(drawn[0].size(), room - QSize(12, button + 12));
    // The inspections' page: what its frames, titles and buttons take beside the pictures as drawn.
    QSize pictures(0, 0);
    // The three inspection pictures go in unscaled first, so that the page's size hint below
    // includes them at full size and subtracting them leaves just the frames, titles and buttons.
    for (int i = 1; i < 4; ++i) {
        Picture[size_t(i)]->setPixmap(drawn[size_t(i)]);
        Picture[size_t(i)]->adjustSize();
        // isHidden is true just for a frame hidden explicitly, so a frame on a tab page that is
        // not in front still counts. Pictures of 300x500 and 400x450 give 700x500: widths add up,
        // the tallest sets the height.
        if (!drawn[size_t(i)].isNull() && !SSFrame2[size_t(i - 1)]->isHidden()) {
            pictures.rwidth() += drawn[size_t(i)].width();
            pictures.setHeight(std::max(pictures.height(), drawn[size_t(i)].height()));
        }
    }
    double inspected = 1.0;
    if (auto* scroll = qobject_cast<QScrollArea*>(SSTab1->widget(1)); scroll && scroll->widget()) {
        // If the page's hint is 760x600 for 700x500 of pictures, the remaining 60x100 does not
        // shrink with them and is taken off the room before the scale is worked out.
        const QSize whole = scroll->widget()->sizeHint();
        const int frame = 2 * scroll->frameWidth();
        inspected = StylePicture_Scale(pictures, room - QSize(frame, frame) - (whole - pictures));
    }
    for (int i = 1; i < 4; ++i)
        pictureScale_[size_t(i)] = inspected;
    // The labels are fitted to pixmaps drawn at the scales that makeHotspots applies to its
    // rectangles, so this has to run before makeHotspots or the hotspots miss the picture.
    for (int i = 0; i < 4; ++i) {
        Picture[size_t(i)]->setPixmap(StylePicture_Scaled(drawn[size_t(i)], pictureScale_[size_t(i)]));
        Picture[size_t(i)]->adjustSize();
    }
}

void SetMstForm::makeHotspots()
{
    clearHotspots();
    const char* arrays[4] = {"Label2", "Label3", "Label4", "Label5"};
    const int firsts[4] = {0, 140, 150, 180};
    for (int g = 0; g < 4; ++g) {
        for (int k = 0; k < snap_.style.groups[size_t(g)].size(); ++k) {
            const SetHotspot& h = snap_.style.groups[size_t(g)][k];
            auto* l = new QLabel(Picture[size_t(h.picture)]);
            // Names continue a fixed number series per group: k = 3 in group 2 becomes Label4_153.
            // selectionList counts from the same starting numbers, so the two tables have to stay
            // alike.
            l->setObjectName(
                QStringLiteral("%1_%2").arg(QString::fromLatin1(arrays[g]), QString::number(firsts[g] + k)));
            const double scale = pictureScale_[size_t(h.picture)];
            l->setGeometry(StylePicture_Place(h.rect, scale));
            l->setAlignment(Qt::AlignCenter);
            QFont font = l->font();
            font.setPointSizeF(StylePicture_PointSize(std::max(6.0, h.fontSize * 0.75), scale));
            l->setFont(font);
            if (h.border)
                l->setFrameShape(QFrame::Box);
            l->installEventFilter(this);
            l->show();
            spots_[size_t(g)] << l;
            snap_.yellow[size_t(g)] << false;
            setmst::paint(l, setmst::kGrey);
        }
    }
    // hotspotClick indexes spots_ with previousGroup, so it must hold a valid group from the
    // start.
    snap_.currentGroup = snap_.previousGroup = 0;
}

QLabel* SetMstForm::hotspot(int group, int k) const
{
    return group >= 0 && group < 4 && k >= 0 && k < spots_[size_t(group)].size() ? spots_[size_t(group)][k]
                                                                                 : nullptr;
}

bool SetMstForm::selected(int group, int k) const
{
    return group >= 0 && group < 4 && k >= 0 && k < snap_.yellow[size_t(group)].size() &&
           snap_.yellow[size_t(group)][k];
}

void SetMstForm::paintHotspot(int group, int k, bool yellow)
{
    snap_.yellow[size_t(group)][k] = yellow;
    setmst::paint(spots_[size_t(group)][k], yellow ? setmst::kYellow : setmst::kGrey);
}

void SetMstForm::showMarks()
{
    const std::array<QString, 4> shown = SetMarks_Display(snap_.marks, wordMode());
    const int width = wordMode() ? 2 : 1;
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < spots_[size_t(g)].size(); ++k) {
            // Each hotspot cuts its own slice: in word mode k = 3 reads characters 6 and 7,
            // otherwise character 3. GroupObd hotspots show their whole string, and a slice past
            // the end is empty and blanks the label.
            QString text = g == GroupObd ? shown[size_t(g)] : shown[size_t(g)].mid(k * width, width);
            // A trailer's acceptance mark in word mode shows its first character only.
            if (g == GroupAccept && snap_.category == 4 && wordMode())
                text = text.left(1);
            spots_[size_t(g)][k]->setText(text.trimmed().isEmpty() ? QString() : text);
            paintHotspot(g, k, false);
        }
}

void SetMstForm::marksSetAll(QChar code)
{
    for (int g = 0; g < 4; ++g)
        snap_.marks[size_t(g)] = QString(spots_[size_t(g)].size(), code);
    // With no GroupObd hotspot to count, that group still keeps a single code when KirokuboVersion
    // is 4 and the category is not 4; otherwise its marks are emptied.
    if (spots_[GroupObd].isEmpty())
        snap_.marks[GroupObd] =
            settings::prtIni().KirokuboVersion() == 4 && snap_.category != 4 ? QString(code) : QString();
    showMarks();
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
}

void SetMstForm::patternClear(bool listsToo)
{
    // Without listsToo the label texts and selections go but snap_.marks stays. With it, just the
    // rows and the two lists are emptied, and the pictures' labels are left as they are.
    if (!listsToo) {
        for (const auto& group : spots_)
            for (QLabel* l : group)
                l->clear();
        for (int g = 0; g < 4; ++g)
            for (int k = 0; k < spots_[size_t(g)].size(); ++k)
                paintHotspot(g, k, false);
        if (MarkPalette)
            MarkPalette->Popup_Select(QString());
        return;
    }
    snap_.rows = {};
    showList(0, -1);
    showList(1, -1);
}

// ---- hotspots and marks ------------------------------------------------------------------------------

QString SetMstForm::selectionList(int group) const
{
    const int firsts[4] = {0, 140, 150, 180};
    QString list;
    // Each yellow hotspot adds its number and a colon: k = 1 and k = 3 in group 1 give 141:143:
    // and no selection gives an empty string.
    for (int k = 0; k < snap_.yellow[size_t(group)].size(); ++k)
        if (snap_.yellow[size_t(group)][k])
            list += QString::number(firsts[group] + k) + u':';
    return list;
}

void SetMstForm::paletteAttach(int group)
{
    if (!MarkPalette)
        return;
    MarkPalette->Popup_Show();
    MarkPalette->Popup_Select(selectionList(group));
}

void SetMstForm::hotspotClick(int group, int k)
{
    if (!hotspot(group, k))
        return;
    snap_.currentGroup = group;
    // A selection stays within one group: picks in the same group add up or toggle off, while a
    // pick in another group first turns the old group grey. previousGroup moves on after that,
    // since the loop needs its old value.
    if (snap_.previousGroup != group)
        for (int i = 0; i < spots_[size_t(snap_.previousGroup)].size(); ++i)
            paintHotspot(snap_.previousGroup, i, false);
    paintHotspot(group, k, !snap_.yellow[size_t(group)][k]);
    snap_.previousGroup = group;
    paletteAttach(group);
}

void SetMstForm::SSCommand2_Click(int g)
{
    if (g < 0 || g > 3)
        return;
    snap_.currentGroup = g;
    for (int other = 0; other < 4; ++other)
        if (other != g)
            for (int k = 0; k < spots_[size_t(other)].size(); ++k)
                paintHotspot(other, k, false);
    // selectAllNext holds what the next press does, not what is selected now. The button is yellow
    // while a press would select the group and has the normal button colour while a press would
    // clear it.
    const bool all = snap_.selectAllNext[size_t(g)];
    for (int k = 0; k < spots_[size_t(g)].size(); ++k)
        paintHotspot(g, k, all);
    snap_.selectAllNext[size_t(g)] = !all;
    setmst::paint(SSCommand2[size_t(g)], all ? palette().color(QPalette::Button) : setmst::kYellow);
    for (int other = 0; other < 4; ++other)
        if (other != g) {
            snap_.selectAllNext[size_t(other)] = true;
            setmst::paint(SSCommand2[size_t(other)], setmst::kYellow);
        }
    snap_.previousGroup = g;
    paletteAttach(g);
}

void SetMstForm::markChosen(const QString& code)
{
    const int g = snap_.currentGroup;
    const QChar c = code.isEmpty() ? QChar(u' ') : code.at(0);
    // The callback turns the hotspots it is given grey and writes their new text; the parts list
    // is redrawn just when a row for it comes along.
    SetFlow_MarkChosen(snap_, c, settings::prtIni().KirokuboKind() == 15, [&](const SetMarked& out) {
        for (int k : out.marked) {
            paintHotspot(g, k, false);
            QString text = SetMark_Text(c, wordMode());
            if (g == GroupAccept && snap_.category == 4 && wordMode())
                text = text.left(1);
            spots_[size_t(g)][k]->setText(text.trimmed().isEmpty() ? QString() : text);
        }
        if (out.partsRow)
            showList(1, *out.partsRow);
    });
    // Marking has used up the selection, so a group whose next press would have cleared it goes
    // back to selecting.
    if (!snap_.selectAllNext[size_t(g)]) {
        snap_.selectAllNext[size_t(g)] = true;
        setmst::paint(SSCommand2[size_t(g)], setmst::kYellow);
    }
    if (MarkPalette)
        MarkPalette->Popup_Select(QString());
}

} // namespace lm::masters
