#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/async/task_pool.h"

namespace engine {
namespace {

// Threads arriving together wait until the first has finished. When the initialisation throws,
// call_once does not count it as done, so the next request tries again.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw HttpError("HttpClient: libcurl could not be initialised");
        }
    });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
    }
    return true;
}

void Check(const HttpRequest& request) {
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        throw std::invalid_argument("HttpClient: the address (url) \"" + request.url +
                                    "\" is not an http:// or https:// address");
    }
    // Zero has to be refused because curl takes it as no time limit at all.
    if (request.timeout.count() <= 0) {
        throw std::invalid_argument("HttpClient: the timeout (timeout) of " + std::to_string(request.timeout.count()) +
                                    " ms is not positive");
    }
}

// Raised by CancelAll; a request gives up once it differs from the value it started with.
std::atomic<unsigned> g_cancelGeneration{0};

struct Exchange {
    HttpHeaders headers;
    bool headerFailed = false;
    unsigned generation = g_cancelGeneration.load();

    bool Cancelled() const { return g_cancelGeneration.load() != generation; }
};

// Called by curl while it waits or transfers; non-zero ends the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const Exchange*>(user)->Cancelled() ? 1 : 0;
}

// Called by curl with one whole header line; an exception must not cross into C.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* exchange = static_cast<Exchange*>(user);
    try {
        // The data has no terminating zero, so the length comes from size * count. curl also
        // passes the status line and the blank line that ends the headers.
        exchange->headers.AddLine(std::string_view(data, size * count));
        return size * count;
    } catch (...) {
        exchange->headerFailed = true;
        return 0;  // aborts the transfer
    }
}

// Reports the whole block as consumed, which keeps the transfer going. Without a write callback
// curl would print the body to standard output.
size_t DropBody(char*, size_t size, size_t count, void*) { return size * count; }

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

}  // namespace

HttpResponse HttpClient::Get(const HttpRequest& request) {
    Check(request);
    InitialiseCurlOnce();
    Easy curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw HttpError("HTTP GET " + request.url + " failed: libcurl could not start a request");

    Exchange exchange;
    char reason[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
    // Workers run requests side by side; curl's signal-based timeouts are not for threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Triform/" TRIFORM_VERSION);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &DropBody);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) {
        const std::string why = exchange.headerFailed ? "the response headers could not be kept"
                                : exchange.Cancelled() ? "cancelled"
                                : reason[0] != '\0'    ? std::string(reason)
                                                       : std::string(curl_easy_strerror(result));
        throw HttpError("HTTP GET " + request.url + " failed: " + why);
    }
    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.headers = std::move(exchange.headers);
    return response;
}

void HttpClient::CancelAll() { g_cancelGeneration.fetch_add(1); }

Task<HttpResponse> HttpClient::GetAsync(HttpRequest request) {
    // The task owns its copy of the request, so the caller's may go away. The checks run on the
    // worker as well, so a bad address shows up in the task.
    return TaskPool::Run([request = std::move(request)] {
        // curl's TLS leaves OpenSSL state on the worker, which would outlive OpenSSL's own
        // clean-up at exit (the pool's workers are joined after it); drop it after each request.
        struct ThreadStateRelease {
            // Runs after Get has returned or thrown, when the curl handle is already cleaned up
            // and no longer needs the thread's OpenSSL state.
            ~ThreadStateRelease() { OPENSSL_thread_stop(); }
        } release;
        return Get(request);
    });
}

}  // namespace engine
