#pragma once
// A short tone for a refused input.

class BeepPort {
public:
    virtual ~BeepPort() = default;
    virtual void Beep(int frequencyHz, int durationMs) = 0;
};

// Null removes the port; without one a beep is silent.
void SetBeepPort(BeepPort* port);
// A tone of 440 Hz for 100 ms.
void ShortBeep();
