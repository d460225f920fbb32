/*
 * Runs HTTP GETs through the browser's fetch and carries the results over into program memory.
 * Start gives a transfer a number and begins it in JavaScript, where promises and timers fill a
 * table entry under that number. Poll asks for the state of each entry, copies the outcome of an
 * ended one into its request, and then deletes the entry. The number is the only link between the
 * two sides, so the entry must remain until status, body and error have been read. An entry is
 * also deleted, and its fetch aborted, when its request has been dropped or the backend is
 * destroyed.
 */
#include "platform/net/FetchHttpBackend.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"

namespace Platform {

namespace {

// clang-format off
// The page keeps each transfer in Module.pizzaFetches by its number until the program has taken it.
// A transfer's state: 0 while it runs, 1 once it ended (with a status, a body, or an error text).
EM_JS(void, PizzaFetchStart,
      (int id, const char* url, double connectMs, double totalMs, double maxBytes), {
          const fetches = Module.pizzaFetches || (Module.pizzaFetches = {});
          const controller = new AbortController();
          const entry = {done : false, status : 0, body : null, error : "", controller : controller};
          fetches[id] = entry;
          let why = "";
          const stop = function(text) {
              // Set before the abort, because the rejected fetch carries only a generic abort
              // error; the catch handler prefers this text.
              why = text;
              controller.abort();
          };
          const connectTimer = setTimeout(function() { stop("no answer within the connect time"); }, connectMs);
          const totalTimer = setTimeout(function() { stop("the transfer took longer than allowed"); }, totalMs);
          const end = function(error) {
              // The first ending wins. After an over-limit abort the pending promise may still
              // reject, and that must not replace the recorded outcome.
              if (entry.done) return;
              clearTimeout(connectTimer);
              clearTimeout(totalTimer);
              entry.error = error;
              entry.done = true;
          };
          fetch(UTF8ToString(url), {
              method : "GET",
              credentials : "omit",
              referrerPolicy : "no-referrer",
              redirect : "follow",
              signal : controller.signal
          })
              .then(function(response) {
                  // The response has begun, so the connect limit is met; the total timer keeps
                  // running while the body is read.
                  clearTimeout(connectTimer);
                  entry.status = response.status;
                  // Some answers have no body stream; they end as a success with zero bytes.
                  if (!response.body) {
                      entry.body = new Uint8Array(0);
                      end("");
                      return;
                  }
                  const reader = response.body.getReader();
                  const parts = [];
                  let size = 0;
                  const next = function() {
                      return reader.read().then(function(chunk) {
                          if (chunk.done) {
                              // The total size is known only now, so the pieces are joined in one
                              // allocation: parts of 3 and 5 bytes go to offsets 0 and 3 of an
                              // array of 8.
                              const body = new Uint8Array(size);
                              let at = 0;
                              for (let i = 0; i < parts.length; i++) {
                                  body.set(parts[i], at);
                                  at += parts[i].length;
                              }
                              entry.body = body;
                              end("");
                              return;
                          }
                          size += chunk.value.length;
                          // Checked before the piece is kept, so the stored parts never exceed the
                          // limit. A body of exactly maxBytes passes.
                          if (size > maxBytes) {
                              entry.overLimit = true;
                              controller.abort();
                              end("the body is over its size limit");
                              return;
                          }
                          parts.push(chunk.value);
                          // Returning the promise chains the reads, so a failure in a later one
                          // still reaches the catch handler.
                          return next();
                      });
                  };
                  return next();
              })
              .catch(function(error) { end(why || String(error && error.message || error)); });
      });

// Beyond running (0) and ended (1), this gives 2 for a body over its limit and -1 when the page
// has no entry for the number.
EM_JS(int, PizzaFetchState, (int id), {
    const entry = Module.pizzaFetches && Module.pizzaFetches[id];
    if (!entry) return -1;
    if (!entry.done) return 0;
    return entry.overLimit ? 2 : 1;
});

// This and the body and error readers index the entry without a check, so call them only after
// PizzaFetchState gave 0 or more.
EM_JS(int, PizzaFetchStatus, (int id), { return Module.pizzaFetches[id].status; });

EM_JS(int, PizzaFetchBodySize, (int id), {
    const body = Module.pizzaFetches[id].body;
    return body ? body.length : 0;
});

// The target must have room for PizzaFetchBodySize bytes; no terminator is written.
EM_JS(void, PizzaFetchCopyBody, (int id, char* to), {
    const body = Module.pizzaFetches[id].body;
    if (body) HEAPU8.set(body, to);
});

// The error text, in memory the caller frees; none when the transfer did not fail.
EM_JS(char*, PizzaFetchError, (int id), {
    const error = Module.pizzaFetches[id].error;
    if (!error) return 0;
    const size = lengthBytesUTF8(error) + 1;
    const text = _malloc(size);
    stringToUTF8(error, text, size);
    return text;
});

// Aborts only a transfer that is still running and only if asked to, but deletes the entry either
// way. An aborted fetch still holds its own reference to the entry, so its late ending clears the
// timers without bringing the entry back.
EM_JS(void, PizzaFetchForget, (int id, int cancel), {
    const entry = Module.pizzaFetches && Module.pizzaFetches[id];
    if (!entry) return;
    if (cancel && !entry.done) entry.controller.abort();
    delete Module.pizzaFetches[id];
});

// clang-format on

bool IsWebAddress(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        // The cast matters: tolower is undefined for negative char values, which bytes outside
        // ASCII can be.
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

double Milliseconds(float seconds) {
    // Zero or negative limits become 1 ms, so they expire almost at once instead of meaning "no
    // limit".
    return seconds > 0 ? static_cast<double>(seconds) * 1000.0 : 1.0;
}

}  // namespace

std::unique_ptr<HttpBackend> MakeDefaultHttpBackend() {
    return std::make_unique<FetchHttpBackend>();
}

FetchHttpBackend::~FetchHttpBackend() {
    // Otherwise the browser would go on with the fetches and the page would keep their entries
    // with nobody to collect them.
    for (const Transfer& t : transfers_) PizzaFetchForget(t.id, 1);
}

void FetchHttpBackend::Start(const std::shared_ptr<HttpRequest>& request) {
    if (!IsWebAddress(request->Url())) {
        request->Complete(0, "only http and https addresses are fetched");
        return;
    }
    // Static because the page has one table for all backends; a counter per backend would let two
    // of them use the same number.
    static int lastId = 0;
    Transfer transfer{++lastId, request};
    const HttpLimits& limits = request->Limits();
    // The size limit crosses as a double, which holds whole numbers far beyond the range of a
    // 32-bit int.
    PizzaFetchStart(transfer.id, request->Url().c_str(), Milliseconds(limits.connectSeconds),
                    Milliseconds(limits.totalSeconds), static_cast<double>(limits.maxBodyBytes));
    transfers_.push_back(transfer);
}

void FetchHttpBackend::Poll() {
    // The predicate does the work as well as the choosing: it returns true once the entry is
    // forgotten, and the transfer then leaves the list.
    std::erase_if(transfers_, [this](const Transfer& t) {
        if (t.request.expired()) {
            PizzaFetchForget(t.id, 1);
            return true;
        }
        // Only 0 keeps the transfer. A lost entry (-1) goes on to Finish too, so its request is
        // completed and not left waiting forever.
        if (PizzaFetchState(t.id) == 0) return false;
        Finish(t);
        PizzaFetchForget(t.id, 0);
        return true;
    });
}

void FetchHttpBackend::Wait(int) {
    Poll();
}

// Reads the page's entry but leaves deleting it to Poll.
void FetchHttpBackend::Finish(const Transfer& transfer) {
    std::shared_ptr<HttpRequest> request = transfer.request.lock();
    if (!request) return;
    int state = PizzaFetchState(transfer.id);
    if (state < 0) {
        request->Complete(0, "the transfer was lost");
        return;
    }
    // Handled apart so that the request gets the same over-limit wording as with the other
    // backend, not the page's own text.
    if (state == 2) {
        request->Complete(PizzaFetchStatus(transfer.id), request->OverLimitText());
        return;
    }
    std::string error;
    if (char* text = PizzaFetchError(transfer.id)) {
        // Copied first, since the text was allocated on the program's heap by PizzaFetchError and
        // is freed here.
        error = text;
        std::free(text);
    }
    if (error.empty()) {
        // The body arrives in one piece, so the request's body stays empty until the transfer has
        // ended. AppendBody applies the size limit once more on this side.
        std::string body(static_cast<std::size_t>(PizzaFetchBodySize(transfer.id)), '\0');
        if (!body.empty()) PizzaFetchCopyBody(transfer.id, body.data());
        if (!request->AppendBody(body.data(), body.size())) error = request->OverLimitText();
    }
    // As with libcurl: the status of the answer when one came, even if the transfer then failed.
    request->Complete(PizzaFetchStatus(transfer.id), std::move(error));
}

}  // namespace Platform
