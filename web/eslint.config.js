// The linter of the page's TypeScript, its tests and its build: ESLint's and typescript-eslint's
// recommended rules, with the globals of where each file runs.
import js from '@eslint/js';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    files: ['**/*.ts'],
    extends: [tseslint.configs.recommended],
  },
  { files: ['src/**'], languageOptions: { globals: globals.browser } },
  { files: ['tests/**', '*.config.*'], languageOptions: { globals: globals.node } },
  // The page's tests hand functions to the browser, which runs them in the page.
  {
    files: ['tests/page.test.mjs', 'tests/engine_page.test.mjs', 'tests/screenshots.mjs'],
    languageOptions: { globals: globals.browser },
  },
  // The build writes the list of the page's files in place of __KAVO_FILES__.
  {
    files: ['service_worker.js'],
    languageOptions: { globals: { ...globals.serviceworker, __KAVO_FILES__: 'readonly' } },
  },
);
