#pragma once

// While one is alive, the files this thread opens through the C library's
// fopen are read without the stream's lock. Once a second thread exists,
// every character read takes that lock, and the display's start-up reads its
// keyboard tables through such files a character at a time, on this thread,
// from files no other thread ever sees: about a millisecond of locking.
// Use it only around a call whose files stay inside that call.
class PrivateStreams {
public:
    PrivateStreams();
    ~PrivateStreams();
    PrivateStreams(const PrivateStreams&) = delete;
    PrivateStreams& operator=(const PrivateStreams&) = delete;

    // Whether this build stands in for fopen at all: not under a sanitizer,
    // which has its own, nor where the C library is not glibc.
    static bool InForce();

private:
    bool m_outermost;
};
