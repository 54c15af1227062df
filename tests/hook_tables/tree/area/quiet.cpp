// AreaHooks& commented();
const char* text = "AreaHooks& quoted();";
int& counter();
