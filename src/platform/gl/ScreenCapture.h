#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/gl/PngWriter.h"
#include "platform/gl/ViewLayout.h"

namespace gl {

/// The pixels of the view just drawn (call before the buffers are swapped).
RgbaImage readView(const PixelRect& view);

/// Screenshots to PNG files. The pixels are read on the frame that asked,
/// right after it is drawn; the slow PNG encoding runs on a thread of its
/// own, so the frame rate does not drop while a picture is saved.
class ScreenCapture {
public:
    ScreenCapture() = default;
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;
    /// Writes whatever is still waiting, then stops the thread.
    ~ScreenCapture();

    /// Captures the next drawn frame into `file`.
    void request(std::filesystem::path file);
    bool pending() const { return !requests_.empty(); }
    /// Call after drawing, before the swap: reads the view for every request.
    void afterDraw(const PixelRect& view);
    /// Blocks until every picture read so far is on disk (or failed).
    void flush();
    /// The pictures that could not be written (a full disk), so far.
    int failedWrites();

private:
    struct Job {
        RgbaImage image;
        std::filesystem::path file;
    };
    void encodeLoop();

    std::vector<std::filesystem::path> requests_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    int busy_ = 0;  // jobs taken by the thread and not yet written
    int failed_ = 0;
    bool stopping_ = false;
    std::thread encoder_;
};

}  // namespace gl
