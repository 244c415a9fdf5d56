/*
 * Measures llvmpipe in a forked child and brings back its frame times and last picture through a
 * pipe. TimeLlvmpipe forks; in the child MeasureInChild sets the environment, creates the OSMesa
 * context, sets the GL state, uploads the soup and times the frames. It then writes the FrameTimes
 * and after them the picture, and the parent reads the two in that same order before it waits for
 * the child. Environment and processor mask must be set before the context exists, because
 * llvmpipe takes up its thread settings then.
 */
#include "bench/llvmpipe_soup.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/osmesa.h>
#include <malloc.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/soup_timing.h"

namespace {

// Our key texel leaves the pixel alone: alpha 0 there, 1 elsewhere, and an
// alpha test. 1-5-5-5 reversed with BGRA order is exactly RGB555 with alpha
// in bit 15.
std::vector<std::uint16_t> KeyedTexels(const SoupTexture& texture, std::uint16_t key) {
    std::vector<std::uint16_t> texels(texture.texels.size());
    for (std::size_t i = 0; i < texels.size(); ++i) {
        const std::uint16_t texel = texture.texels[i];
        // The key is compared before bit 15 is set, so with key 0xFFFF a texel of 0x7FFF is still
        // drawn, though it too becomes 0xFFFF.
        texels[i] = texel == key ? 0 : static_cast<std::uint16_t>(texel | 0x8000);
    }
    return texels;
}

struct Batch {
    GLuint texture;
    GLint first;
    GLsizei count;
};

// Runs of triangles that share a texture, in drawing order, over one vertex
// buffer of x, y, s, t per corner: pixel centres and texel centres.
std::vector<Batch> UploadSoup(const TriangleSoup& soup) {
    std::vector<GLuint> names(soup.textures.size());
    glGenTextures(static_cast<GLsizei>(names.size()), names.data());
    for (std::size_t i = 0; i < soup.textures.size(); ++i) {
        const SoupTexture& texture = soup.textures[i];
        const std::vector<std::uint16_t> texels = KeyedTexels(texture, soup.key);
        glBindTexture(GL_TEXTURE_2D, names[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Rows are packed without padding. Under the default alignment of 4, a texture 3 texels
        // wide would be read in steps of 8 bytes, not 6.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB5_A1, texture.width, texture.height, 0, GL_BGRA,
                     GL_UNSIGNED_SHORT_1_5_5_5_REV, texels.data());
    }
    std::vector<float> vertices;
    std::vector<Batch> batches;
    for (const SoupTriangle& triangle : soup.triangles) {
        const SoupTexture& texture = soup.textures[triangle.texture];
        for (int c = 0; c < 3; ++c) {
            vertices.push_back(static_cast<float>(triangle.xy[2 * c]) + 0.5f);
            vertices.push_back(static_cast<float>(triangle.xy[2 * c + 1]) + 0.5f);
            vertices.push_back((static_cast<float>(triangle.uv[2 * c]) + 0.5f) / static_cast<float>(texture.width));
            vertices.push_back((static_cast<float>(triangle.uv[2 * c + 1]) + 0.5f) /
                               static_cast<float>(texture.height));
        }
        // The three corners are already in the list, hence the minus 3: after the third triangle
        // 36 floats are 9 vertices, so it starts at 6.
        const GLint first = static_cast<GLint>(vertices.size() / 4) - 3;
        // Only neighbours are merged. Without a depth test the order decides what is on top, so a
        // texture that returns later must start a new batch.
        if (!batches.empty() && batches.back().texture == names[triangle.texture]) {
            batches.back().count += 3;
        } else {
            batches.push_back({names[triangle.texture], first, 3});
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // With a buffer bound the pointers are byte offsets into it: positions at 0, texture
    // coordinates at 8, stride 16.
    glVertexPointer(2, GL_FLOAT, 4 * sizeof(float), nullptr);
    glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
    return batches;
}

// Pid 0 means the calling thread, and threads started later inherit its mask. It is called only in
// the child, so the parent stays pinned as it was.
void AllowEveryProcessor() {
    cpu_set_t all;
    CPU_ZERO(&all);
    const long processors = sysconf(_SC_NPROCESSORS_CONF);
    for (long cpu = 0; cpu < processors && cpu < CPU_SETSIZE; ++cpu) {
        CPU_SET(static_cast<int>(cpu), &all);
    }
    sched_setaffinity(0, sizeof all, &all);
}

// In the child: renders and writes the frame times and the picture to fd.
// Returns the exit status.
int MeasureInChild(const TriangleSoup& soup, std::uint16_t background, int threads, int runs, int frames, int fd) {
    // llvmpipe's large per-frame blocks would otherwise go back to the kernel
    // and come back as fresh pages every frame.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    if (threads > 0) {
        AllowEveryProcessor();
    }
    OSMesaContext context = OSMesaCreateContextExt(OSMESA_RGB_565, 0, 0, 0, nullptr);
    if (context == nullptr) {
        return 3;
    }
    std::vector<std::uint16_t> picture(static_cast<std::size_t>(soup.width) * soup.height);
    if (!OSMesaMakeCurrent(context, picture.data(), GL_UNSIGNED_SHORT_5_6_5, soup.width, soup.height)) {
        return 4;
    }
    // Row 0 of our buffer is the top row; with the projection's y running downwards, soup
    // coordinates are picture coordinates.
    OSMesaPixelStore(OSMESA_Y_UP, 0);
    glViewport(0, 0, soup.width, soup.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, soup.width, soup.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    // OSMesa draws into a picture of its own and copies it over ours when
    // finishing, so the background is cleared in, not preset.
    glClearColor(static_cast<float>(background >> 11) / 31.0f, static_cast<float>((background >> 5) & 63) / 63.0f,
                 static_cast<float>(background & 31) / 31.0f, 1.0f);
    // Cleared once, not per frame: every frame draws the same opaque triangles over the last and
    // ends in the same picture.
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<Batch> batches = UploadSoup(soup);
    auto drawFrame = [&batches] {
        for (const Batch& batch : batches) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
    };
    // One finish per run, not per frame: OSMesa copies its whole picture into
    // ours at every finish, which is no drawing work of llvmpipe's.
    const FrameTimes times = MedianFrameTimes(runs, frames, drawFrame, [] { glFinish(); });
    const bool written = write(fd, &times, sizeof times) == static_cast<ssize_t>(sizeof times);
    const std::size_t bytes = picture.size() * sizeof picture[0];
    const auto* data = reinterpret_cast<const char*>(picture.data());
    std::size_t sent = 0;
    // A pipe may hold less than a picture and write may take only part, so this goes on as the
    // parent reads.
    while (written && sent < bytes) {
        const ssize_t n = write(fd, data + sent, bytes - sent);
        if (n <= 0) {
            return 5;
        }
        sent += static_cast<std::size_t>(n);
    }
    OSMesaDestroyContext(context);
    return written ? 0 : 5;
}

bool ReadAll(int fd, void* out, std::size_t bytes) {
    auto* data = static_cast<char*>(out);
    std::size_t got = 0;
    while (got < bytes) {
        const ssize_t n = read(fd, data + got, bytes - got);
        // 0 is the end of the pipe: the child exited before sending everything.
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

LlvmpipeTiming TimeLlvmpipe(const TriangleSoup& soup, std::uint16_t background, int threads, int runs, int frames) {
    LlvmpipeTiming timing;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        timing.error = "no pipe";
        return timing;
    }
    // Otherwise the child would inherit a copy of any unprinted text and might print it again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        timing.error = "cannot fork";
        return timing;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        // _exit leaves out the exit handlers and stdio flushing, which belong to the parent.
        _exit(MeasureInChild(soup, background, threads, runs, frames, pipeEnds[1]));
    }
    // While the parent kept this end open, a child that died early would leave the read waiting
    // for ever.
    close(pipeEnds[1]);
    timing.picture.resize(static_cast<std::size_t>(soup.width) * soup.height);
    const bool read = ReadAll(pipeEnds[0], &timing.times, sizeof timing.times) &&
                      ReadAll(pipeEnds[0], timing.picture.data(), timing.picture.size() * sizeof timing.picture[0]);
    // Closed before the wait: if reading stopped early, a child still writing fails instead of
    // blocking, and waitpid returns.
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    timing.ok = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!timing.ok) {
        // This is the raw wait status: exit status 3 shows as 768.
        timing.error = "the llvmpipe child failed (status " + std::to_string(status) + ")";
    }
    return timing;
}
