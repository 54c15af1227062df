namespace lm
{
QWidget* Screen::control(const char* array, int index) const
{
    const QString name = QString::fromLatin1(array);
    if (auto* w = findChild<QWidget*>(name + u'_' + QString::number(index)))
        return w;
    return nullptr;
}

void Screen::scrollContents()
{
    if (findChild<QScrollArea*>(QStringLiteral("ScreenScroll"), Qt::FindDirectChildrenOnly))
        return;
}
} // namespace lm
