void LvChoice::setContents()
{
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("item_0")))
        b->setChecked(true);
}
