// The keyed writer itself.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    // The single key goes as a one-entry list, so WriteProfileKeys decides the result.
    return WriteProfileKeys({{section, key, value}}, file);
}
