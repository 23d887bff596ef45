/*
 * Reads the drawn view back from the GPU and saves it as PNG files on a worker thread. A request
 * only queues a path; afterDraw() reads the pixels once, turns the queued paths into jobs and
 * starts the thread at the first of them. Jobs, counts and the stopping flag are shared under the
 * mutex, and one condition variable wakes both the encoder and flush(). The list of requests is
 * touched without the lock, so request() and afterDraw() belong on the same thread.
 */
#include "platform/gl/ScreenCapture.h"

#include <algorithm>

#include "platform/gl/Gl.h"

namespace gl {

RgbaImage readView(const PixelRect& view) {
    RgbaImage image;
    image.width = static_cast<int>(view.width);
    image.height = static_cast<int>(view.height);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * image.height);
    // An alignment of 8 left in the context would pad the rows of an odd width, and the buffer has
    // no room for padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<GLint>(view.x), static_cast<GLint>(view.y), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row) {
        // GL hands over the bottom row first: of 3 rows, row 0 is copied from row 2.
        const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>((image.height - 1 - row) * rowBytes);
        std::copy_n(from, rowBytes, image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes));
    }
    // The window has no use for alpha; pictures are opaque.
    for (std::size_t at = 3; at < image.rgba.size(); at += 4) {
        image.rgba[at] = 255;
    }
    return image;
}

ScreenCapture::~ScreenCapture() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (encoder_.joinable()) {
        encoder_.join();
    }
}

void ScreenCapture::request(std::filesystem::path file) { requests_.push_back(std::move(file)); }

void ScreenCapture::afterDraw(const PixelRect& view) {
    if (requests_.empty()) {
        return;
    }
    RgbaImage image = readView(view);
    {
        const std::lock_guard lock(mutex_);
        // The last request takes the pixels themselves: a copy of a large
        // view costs the frame a few milliseconds.
        for (std::size_t at = 0; at < requests_.size(); ++at) {
            const bool last = at + 1 == requests_.size();
            jobs_.push_back(Job{last ? std::move(image) : image, std::move(requests_[at])});
        }
    }
    requests_.clear();
    if (!encoder_.joinable()) {
        encoder_ = std::thread([this] { encodeLoop(); });
    }
    changed_.notify_all();
}

void ScreenCapture::flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the encoder takes a job out before it writes it.
    changed_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

int ScreenCapture::failedWrites() {
    const std::lock_guard lock(mutex_);
    return failed_;
}

void ScreenCapture::encodeLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping alone does not end the loop, so the destructor's join waits for the queued jobs
        // too.
        if (jobs_.empty()) {
            return;  // stopping, and nothing left to write
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        const bool written = writePng(job.image, job.file);
        lock.lock();
        failed_ += written ? 0 : 1;
        --busy_;
        changed_.notify_all();
    }
}

}  // namespace gl
