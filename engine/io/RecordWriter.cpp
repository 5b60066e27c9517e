#include "engine/io/RecordWriter.h"

#include "engine/io/Files.h"
#include "engine/sched/WorkerThread.h"

namespace engine {

RecordWriter& RecordWriter::Get() {
    static RecordWriter writer;
    return writer;
}

RecordWriter::RecordWriter() { Engine::Get().AddSystem(this); }

// What leaving main does: what was submitted still reaches the disk.
RecordWriter::~RecordWriter() {
    Wait();
    Engine::Get().RemoveSystem(this);
}

void RecordWriter::Submit(std::filesystem::path path, std::vector<uint8_t> bytes) {
    std::lock_guard lock(m_mutex);
    // Only the last waiting write may be replaced: one further back would move a
    // file ahead of the files written after it.
    if (!m_jobs.empty() && m_jobs.back().path == path) {
        m_jobs.back().bytes = std::move(bytes);
        return;
    }
    m_jobs.push_back({std::move(path), std::move(bytes)});
    if (m_running) return;
    m_running = true;
    // The thread lives only while there is work, so a fork with no write waiting
    // never copies a writer half-way through.
    WorkerThread([this] { Drain(); }).Detach();
}

void RecordWriter::Drain() {
    std::unique_lock lock(m_mutex);
    while (!m_jobs.empty()) {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        if (!Files::WriteAtomicAt(job.path, job.bytes)) m_failures.fetch_add(1, std::memory_order_release);
        lock.lock();
    }
    m_running = false;
    m_idle.notify_all();
}

void RecordWriter::Wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_running; });
}

} // namespace engine
