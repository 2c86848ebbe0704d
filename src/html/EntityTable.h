// The entity table: the text that replaces each Windows-1252 character 128-255.
#pragma once

#include <QString>

class ProgramState;

// Fills state.strEntity with 128 texts; entry i is the text for code 128 + i.
void FillEntityTable(ProgramState& state);
// The table's text for a code 128-255.
const QString& EntityText(const ProgramState& state, int code);
