// A run that shares again and again for hours keeps a bounded record of
// what its gallery did, and the media store still counts every picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/headless/HeadlessSystem.h"

namespace {

using headless::GalleryEvents;

TEST(GalleryEvents, KeepsTheFirstOnesAndCountsTheRest) {
    GalleryEvents events;
    // Five past the bound. Frames are numbered from 1, so the kept events must be frames 1 to
    // kKept, and the last five are only counted.
    const std::uint64_t added = GalleryEvents::kKept + 5;
    for (std::uint64_t frame = 1; frame <= added; ++frame) {
        events.add(headless::GalleryEvent{frame, "shot.png", {}});
    }
    EXPECT_EQ(events.size(), GalleryEvents::kKept);
    EXPECT_EQ(events.count(), added);
    EXPECT_EQ(events.leftOut(), 5u);
    EXPECT_EQ(events[0].frame, 1u);
    EXPECT_EQ(events.kept().back().frame, GalleryEvents::kKept);
}

TEST(GalleryEvents, MediaStoreAddressesCountInsertsPastTheBound) {
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("gapwing-gallery-" + std::to_string(::getpid()) + ".png");
    // A small real file for the gallery to be given; the process id in its name keeps parallel
    // runs apart.
    std::ofstream(picture) << "png";
    headless::RecordingGallery gallery;
    std::string address;
    // The <= makes kKept + 1 inserts, one more than the record holds.
    for (std::size_t insert = 0; insert <= GalleryEvents::kKept; ++insert) {
        address = gallery.insertImage(picture, "title", "");
    }
    std::filesystem::remove(picture);
    // The number must come from the count of all inserts. Taken from the kept list's size, it
    // would stop at kKept and repeat an address.
    EXPECT_EQ(address, "content://media/external/images/media/" + std::to_string(GalleryEvents::kKept + 1));
    EXPECT_EQ(gallery.inserts().size(), GalleryEvents::kKept);
    EXPECT_EQ(gallery.inserts().leftOut(), 1u);
}

}  // namespace
