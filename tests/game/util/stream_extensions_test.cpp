/*
 * Tests copying between standard streams and MemoryStream in three directions, and loading a byte
 * range with SetData. Copies start at the source's current position, write at the destination's,
 * and return the number of bytes moved. Special stream buffers stand in for awkward ends: one
 * records the write sizes, one cannot seek, one overstates its length and one refuses all output.
 * Stream failures must surface as IOException, not as a short count.
 */
#include "util/stream_extensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "util/io_exception.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Repeats the alphabet, so a copy that starts at the wrong offset shows up as different text,
// which a single repeated byte would hide.
std::string Pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// Keeps every write's size, to see how a copy was split.
class RecordingBuffer : public std::streambuf {
public:
    std::vector<std::streamsize> writes;
    std::string data;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        writes.push_back(n);
        data.append(s, static_cast<std::size_t>(n));
        return n;
    }
    // Single characters take this way because no put area is set; passing them on records them as
    // writes of size 1. The end-of-file value carries no character and is not stored.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) xsputn(reinterpret_cast<const char*>(&c), 1);
        return c;
    }
};

// A source that cannot seek, as a pipe is.
class PipeBuffer : public std::streambuf {
public:
    explicit PipeBuffer(std::string text) : text_(std::move(text)) {
        // The read area points into the member, so it is set only after the text has been moved
        // there. Seeking is not overridden, and the base class answers it with -1.
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

private:
    std::string text_;
};

// A seekable source that claims more bytes than it holds, as a file cut meanwhile does.
class ShrunkFileBuffer : public std::stringbuf {
public:
    explicit ShrunkFileBuffer(const std::string& text) : std::stringbuf(text, std::ios::in) {}

protected:
    pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode which) override {
        const pos_type real = std::stringbuf::seekoff(off, dir, which);
        // A size is usually measured by seeking to the end and then asking for the position. The
        // flag makes that second call report the extra 100 bytes as well, so six bytes look like
        // 106, until a seek from the start or to a fixed position clears it.
        if (dir == std::ios::end) past_end_ = true;
        if (dir == std::ios::beg) past_end_ = false;
        return past_end_ && real != pos_type(-1) ? real + off_type(100) : real;
    }
    pos_type seekpos(pos_type pos, std::ios::openmode which) override {
        past_end_ = false;
        return std::stringbuf::seekpos(pos, which);
    }

private:
    bool past_end_ = false;
};

// A destination that refuses every byte, as a full disk does.
class FullBuffer : public std::streambuf {
protected:
    // Taking 0 of n bytes makes the ostream set its bad bit; it does not throw by itself.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CopyToEx, StreamIntoStreamCopiesFromThePositionInChunks) {
    const std::string text = Pattern(20000);
    std::istringstream src(text);
    src.seekg(100);
    RecordingBuffer recorder;
    std::ostream dst(&recorder);

    // 20000 - 100 = 19900 bytes, split into two full chunks of 8192 and a last one of 3516.
    EXPECT_EQ(game::CopyToEx(src, dst), 19900);
    EXPECT_EQ(recorder.data, text.substr(100));
    EXPECT_EQ(recorder.writes, (std::vector<std::streamsize>{8192, 8192, 3516}));
    // The source is left usable at its end.
    EXPECT_TRUE(src.good());
    // Reaching the end normally sets the eof and fail bits; they have to be cleared for the source
    // to be read again.
    src.seekg(0);
    EXPECT_EQ(src.get(), 'a');
}

TEST(CopyToEx, StreamIntoMemoryStreamWritesAtItsPosition) {
    const std::string text = Pattern(10000);
    // A seekable source can tell its remaining size beforehand and a pipe cannot, so both must
    // give the same result.
    for (const bool seekable : {true, false}) {
        SCOPED_TRACE(seekable ? "seekable source" : "pipe source");
        std::istringstream seekable_src(text);
        PipeBuffer pipe(text);
        std::istream pipe_src(&pipe);
        std::istream& src = seekable ? static_cast<std::istream&>(seekable_src) : pipe_src;
        // Skips ten bytes to show that the copy starts at the current position in both kinds of
        // source.
        src.ignore(10);

        game::MemoryStream dst;
        dst.Write(Bytes{'X', 'Y', 'Z'});
        dst.SetPosition(1);
        EXPECT_EQ(game::CopyToEx(src, dst), 9990);
        // One byte is kept before position 1, and 9990 follow: Y and Z are overwritten, which
        // makes 9991.
        EXPECT_EQ(dst.Length(), 9991);
        EXPECT_EQ(dst.Position(), 9991);
        EXPECT_EQ(AsText(dst.ToArray()), std::string("X").append(text, 10));
        EXPECT_EQ(game::CopyToEx(src, dst), 0);  // nothing is left
    }
}

// The claimed size may serve to reserve room, but the final length must follow the bytes really
// read: 2 + 6 = 8.
TEST(CopyToEx, SourceThatEndsEarlyLeavesNoPaddingBehind) {
    ShrunkFileBuffer file("abcdef");
    std::istream src(&file);
    game::MemoryStream dst;
    dst.Write(Bytes{'1', '2'});
    EXPECT_EQ(game::CopyToEx(src, dst), 6);
    EXPECT_EQ(AsText(dst.ToArray()), "12abcdef");
    EXPECT_EQ(dst.Position(), 8);
}

TEST(CopyToEx, MemoryStreamIntoStreamWritesTheRestInOneCall) {
    game::MemoryStream src;
    src.Write(Bytes(20000, 'q'));
    src.SetPosition(5);
    RecordingBuffer recorder;
    std::ostream dst(&recorder);

    EXPECT_EQ(game::CopyToEx(src, dst), 19995);
    // The bytes already lie together in memory, so 20000 - 5 = 19995 go out in a single write
    // without chunks.
    EXPECT_EQ(recorder.writes, std::vector<std::streamsize>{19995});
    EXPECT_EQ(src.Position(), 20000);
    EXPECT_EQ(game::CopyToEx(src, dst), 0);
    src.SetPosition(30000);  // past the end: nothing, not a negative count
    EXPECT_EQ(game::CopyToEx(src, dst), 0);
}

TEST(CopyToEx, FailedStreamsRaiseIOErrors) {
    FullBuffer full;
    std::ostream full_dst(&full);
    std::istringstream src("data");
    EXPECT_THROW(game::CopyToEx(src, full_dst), game::IOException);

    game::MemoryStream memory;
    memory.Write(Bytes{1, 2, 3});
    // Without going back to 0 there would be nothing left to copy, and the full destination would
    // not be noticed.
    memory.SetPosition(0);
    EXPECT_THROW(game::CopyToEx(memory, full_dst), game::IOException);

    // Opening a file that does not exist only sets the fail bit, so the copy has to check the
    // source's state rather than treat it as empty.
    std::ifstream missing("/nonexistent/triform/file.bin", std::ios::binary);
    std::ostringstream sink;
    EXPECT_THROW(game::CopyToEx(missing, sink), game::IOException);
    EXPECT_THROW(game::CopyToEx(missing, memory), game::IOException);
}

TEST(SetData, HoldsExactlyTheGivenRangeAtPositionZero) {
    game::MemoryStream stream;
    stream.Write(Bytes(50, 'z'));
    const Bytes bytes = {'a', 'b', 'c', 'd', 'e'};
    // Takes 3 bytes from offset 1 and replaces all 50 old ones, then leaves the position at 0,
    // ready for reading.
    game::SetData(stream, bytes, 1, 3);
    EXPECT_EQ(AsText(stream.ToArray()), "bcd");
    EXPECT_EQ(stream.Position(), 0);

    // From the stream's own buffer: the bytes move down without being clobbered.
    game::SetData(stream, stream.GetBuffer(), 1, 2);
    EXPECT_EQ(AsText(stream.ToArray()), "cd");

    // Offset 4 plus 2 bytes ends at 6, past the 5 available. Offset 6 is refused even with a count
    // of 0.
    EXPECT_THROW(game::SetData(stream, bytes, 4, 2), std::out_of_range);
    EXPECT_THROW(game::SetData(stream, bytes, -1, 2), std::out_of_range);
    EXPECT_THROW(game::SetData(stream, bytes, 6, 0), std::out_of_range);
    EXPECT_EQ(AsText(stream.ToArray()), "cd");  // a rejected call changes nothing
}

}  // namespace
