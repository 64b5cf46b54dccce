#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/WebReply.h"

namespace engine {

// Web requests, each sent on a worker thread and answered on the main thread.
//
// Send from the main thread. The callback runs exactly once, on the main thread, in the
// frame's last step (with the work posted through MainThread), at the end of the first
// frame that both follows the reply's arrival and lies at least MinimumDeliveryFrames()
// frames after the frame that sent it (default 1: never the sending frame). A malformed
// address is answered the same way, as a connection error.
//
// How a caller waits: by stepping frames until its callback has run (a test:
// EngineHarness::StepUntil). The frame in which a reply arrives depends on the network
// and the worker thread, so game logic must not count frames to a reply; it may rely
// only on the guarantees above. Raising the minimum gives a headless run a fixed earliest
// frame for every reply.
//
// Fixed delivery (SetFixedDeliveryFrames, for a headless run against a local server): a
// request sent in frame F is answered at the end of frame F + N exactly; when its reply
// has not come by then, that frame's last step waits for it. Which frame a reply lands in
// then never depends on the network or the threads, so a run repeats frame for frame.
//
// Engine::Reset aborts what is in flight, waits briefly for the workers and leaves any
// still running to finish alone; no callback of a request sent before it ever runs.
//
// Nothing is retried, and there is no time-out of our own beyond a generous one for
// opening the connection. The log shows the method, host, path and outcome only: never
// the query or a body, which carry tokens and passwords.
class WebClient {
public:
    using Callback = std::function<void(const WebReply&)>;

    // POST of a UTF-8 JSON body with the one header Content-Type: application/json. Over
    // https the server's certificate is checked against the authorities of the PEM file
    // caFile, or against the system's when it is empty.
    static void Post(const std::string& url, const std::string& jsonBody, Callback callback,
                     const std::string& caFile = "");
    // POST of an empty form.
    static void PostForm(const std::string& url, Callback callback);
    static void Get(const std::string& url, Callback callback);

    // Applies to requests sent afterwards; values below 1 count as 1.
    static void SetMinimumDeliveryFrames(int frames);
    static int MinimumDeliveryFrames();
    // Applies to requests sent afterwards: 0 ends fixed delivery, negative values count as 0.
    static void SetFixedDeliveryFrames(int frames);
    static int FixedDeliveryFrames();

    static void Reset();

    // For a recording of a session and its replay. Requests are numbered from 1 in the
    // order they are sent (a reset starts again). The observer is told of every reply as
    // it is delivered, before its callback runs. While a source is set nothing is sent:
    // the source answers each request with its reply and the number of frames after this
    // one at whose end it is delivered (at least 1).
    struct Delivery {
        int64_t request = 0;
        const std::string& method;
        const std::string& where;  // host and path
        const WebReply& reply;
    };
    struct Replayed {
        WebReply reply;
        int frames = 1;
    };
    static void SetDeliveryObserver(std::function<void(const Delivery&)> observer);
    static void SetReplySource(
        std::function<Replayed(int64_t request, const std::string& method, const std::string& where)> source);
};

}  // namespace engine
