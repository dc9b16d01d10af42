#pragma once
// One HTTP request, for reading a response's status and headers (the network time comes
// from a server's "date" header). Built on libcurl; only http:// and https:// addresses
// are accepted, redirects are not followed, and the body is read and dropped.

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/async/task.h"
#include "engine/net/http_headers.h"

namespace engine {

struct HttpRequest {
    // A constructor rather than an aggregate: GCC 12 destroys an aggregate temporary
    // twice when it is made inside a co_await expression, as a routine would make it.
    HttpRequest(std::string address, std::chrono::milliseconds limit = std::chrono::seconds(10))
        : url(std::move(address)), timeout(limit) {}

    std::string url;
    // For the whole exchange, from resolving the name to the last byte.
    std::chrono::milliseconds timeout;
};

struct HttpResponse {
    long status = 0;  // whatever the server answered, 404 and 500 included
    HttpHeaders headers;
};

// A request that got no answer: the message names the address and curl's reason.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const std::string& message) : std::runtime_error(message) {}
};

class HttpClient {
public:
    // A GET on the calling thread. An address that is not http(s), or a timeout that is
    // not positive, is std::invalid_argument; a failed exchange is HttpError.
    static HttpResponse Get(const HttpRequest& request);
    // The same on the task pool; the task faults with what Get would throw.
    static Task<HttpResponse> GetAsync(HttpRequest request);
    // Ends every request in flight within a fraction of a second (each fails with
    // HttpError "cancelled"), so that quitting never waits out a slow server. Requests
    // started afterwards run as usual.
    static void CancelAll();
};

}  // namespace engine
