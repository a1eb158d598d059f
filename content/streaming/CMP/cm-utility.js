// The way from a page to the game. The web view supplies window.gameChannel.

function postToGame(message) {
  window.gameChannel.postMessage(message);
}

function sendCommand(...pieces) {
  const page = document.querySelector('meta[name="page"]').content;
  postToGame(encodeURIComponent(["HTTPS://CMSDK/" + page, ...pieces].join("|")));
}

addEventListener("load", () => {
  postToGame(location.href);
  document.querySelectorAll('meta[name="post"]').forEach((meta) => postToGame(meta.content));
});
addEventListener("click", (event) => {
  if (event.target.dataset.command) sendCommand(event.target.dataset.command);
});
addEventListener("scrollend", () => sendCommand("rememberposition", scrollY));
