#pragma once
#include <thread>

#include "engine/net/IHttpClient.h"

// Counts a request's callbacks and keeps the last reply and the thread it ran on.
struct CallRecorder {
    int calls = 0;
    engine::HttpResponse last;
    std::thread::id thread;

    engine::HttpCallback Callback() {
        return [this](const engine::HttpResponse& r) {
            ++calls;
            last = r;
            thread = std::this_thread::get_id();
        };
    }
};
