// A table without rows.
const SaveCase kCases[] = {};
