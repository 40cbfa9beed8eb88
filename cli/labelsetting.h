#pragma once
// The label setting a printing command of the companion prints with.

// Label setting n (0: the current one) of the user's environment file, or
// the defaults of that setting when the file is not there or is of another
// version, made the current label setting. Nothing is written.
void LoadLabelSetting(int n);
