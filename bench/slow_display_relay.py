#!/usr/bin/env python3
"""A relay in front of an X server that holds each of its answers back.

Stands for a remote display: every chunk the server sends a client reaches
the client DELAY_MS later, in order; what the client sends goes at once.

  python3 bench/slow_display_relay.py SERVER_NUMBER RELAY_NUMBER [DELAY_MS]

Listens at the abstract name of X display :RELAY_NUMBER (libxcb's first
try) and relays each connection to the socket file of :SERVER_NUMBER, until
it is ended. bench/measure-slow-display.sh runs it.
"""
import asyncio
import socket
import sys


async def pipe(reader, writer, delay):
    """Copies reader to writer, each chunk DELAY after it came (a line's latency)."""
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def read():
        try:
            while data := await reader.read(65536):
                await queue.put((loop.time() + delay, data))
        except ConnectionError:
            pass
        await queue.put((0.0, b""))

    async def write():
        try:
            while True:
                due, data = await queue.get()
                if not data:
                    break
                await asyncio.sleep(max(0.0, due - loop.time()))
                writer.write(data)
                await writer.drain()
        except ConnectionError:
            pass
        writer.close()

    await asyncio.gather(read(), write())


async def main():
    server_number, relay_number = sys.argv[1], sys.argv[2]
    delay = (float(sys.argv[3]) if len(sys.argv) > 3 else 100.0) / 1000.0

    async def relay(client_reader, client_writer):
        server_reader, server_writer = await asyncio.open_unix_connection(
            f"/tmp/.X11-unix/X{server_number}")
        # The server's answers are held back; the client's requests are not.
        # Each answer is held from the moment it arrives, one after another.
        await asyncio.gather(pipe(client_reader, server_writer, 0.0),
                             pipe(server_reader, client_writer, delay))

    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(f"\0/tmp/.X11-unix/X{relay_number}")
    listener.listen(64)
    server = await asyncio.start_unix_server(relay, sock=listener)
    print("ready", flush=True)
    async with server:
        await server.serve_forever()


asyncio.run(main())
