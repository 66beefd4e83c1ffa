// Reads pages in Debian's Chromium as visitors' browsers do: a phone (an iPhone 13 profile, through
// the DevTools protocol) or a desktop window of a given width.
//
//   node read-page.js '<jobs as JSON>'
//
// Each job is {url, device: "phone" | "desktop", width, screenshot}: width is the desktop window's,
// screenshot an optional PNG path for the whole page. Prints one JSON array, a result per job:
// the layout width, how wide the page is laid out, the zoom, each text's words and how many lines
// it takes, and each picture's place.
'use strict';

const puppeteer = require('puppeteer-core');

function readLayout() {
  const lines = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    const tops = new Set();
    for (const r of range.getClientRects()) if (r.width > 0) tops.add(Math.round(r.top));
    return tops.size;
  };
  return {
    innerWidth: window.innerWidth,
    scrollWidth: document.documentElement.scrollWidth,
    scale: window.visualViewport ? window.visualViewport.scale : null,
    lang: document.documentElement.lang,
    charset: document.characterSet,
    texts: Array.from(document.querySelectorAll('pre')).map((p) => ({
      text: p.textContent,
      lines: lines(p),
      right: Math.round(p.getBoundingClientRect().right),
    })),
    pictures: Array.from(document.images).map((i) => ({
      naturalWidth: i.naturalWidth,
      width: i.width,
      height: i.height,
      right: Math.round(i.getBoundingClientRect().right),
    })),
  };
}

async function main() {
  const jobs = JSON.parse(process.argv[2]);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--font-render-hinting=none'],
  });
  const results = [];
  try {
    for (const job of jobs) {
      const page = await browser.newPage();
      if (job.device === 'phone')
        await page.emulate(puppeteer.KnownDevices['iPhone 13']);
      else
        await page.setViewport({width: job.width || 1024, height: 768, deviceScaleFactor: 1});
      await page.goto(job.url, {waitUntil: 'load'});
      const result = await page.evaluate(readLayout);
      if (job.screenshot)
        await page.screenshot({path: job.screenshot, fullPage: true});
      results.push(result);
      await page.close();
    }
  } finally {
    await browser.close();
  }
  process.stdout.write(JSON.stringify(results));
}

main().catch((error) => {
  process.stderr.write(String(error && error.stack || error) + '\n');
  process.exit(1);
});
